/*
 * Runs a play script in a new Lua state in which every registered verb is a global function. The
 * library files run first and the script after them in the same state, so it can use the globals
 * they define. C++ exceptions from verbs become Lua errors, and an uncaught Lua error becomes a
 * C++ exception again, which PlayScript reports.
 */
#include "play/driver/script.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <filesystem>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "play/driver/play.h"

namespace mirelo {
namespace {

// The closure's two upvalues carry the Play and the Verb, so this one function serves all verbs.
int CallVerb(lua_State* lua) {
    auto& play = *static_cast<Play*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const auto& verb = *static_cast<const Verb*>(lua_touserdata(lua, lua_upvalueindex(2)));
    std::vector<Value> args;
    for (int index = 1; index <= lua_gettop(lua); ++index) args.push_back(Value::Read(lua, index));
    try {
        verb.run(play, args).Push(lua);
        return 1;
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s: %s", verb.name, error.what());
    }
}

// Runs as the message handler, while the failed calls are still on the stack, so the trace can
// show them.
int AddTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

void RunFile(lua_State* lua, const std::string& path) {
    lua_pushcfunction(lua, AddTraceback);
    // With no arguments the chunk is on top at -1 and the handler just below at -2. Mode "t"
    // accepts source text only, not precompiled chunks.
    if (luaL_loadfilex(lua, path.c_str(), "t") != LUA_OK || lua_pcall(lua, 0, 0, -2) != LUA_OK)
        throw std::runtime_error(lua_tostring(lua, -1));
    lua_pop(lua, 1);
}

/// The `lib` folder beside the script, or beside a folder above it.
std::string LibraryFolder(const std::string& script) {
    namespace fs = std::filesystem;
    // The climb ends at the root, which has no relative path.
    for (fs::path folder = fs::absolute(script).parent_path(); folder.has_relative_path();
         folder = folder.parent_path())
        if (fs::exists(folder / "lib/basics.lua")) return folder / "lib";
    return "tests/play/lib";
}

void RunScript(Play& play) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    // Lua keeps the address of each list element, so the list must not grow while the state lives.
    for (Verb& verb : Verbs::All()) {
        lua_pushlightuserdata(lua, &play);
        lua_pushlightuserdata(lua, &verb);
        lua_pushcclosure(lua, CallVerb, 2);
        lua_setglobal(lua, verb.name);
    }
    const std::string library = LibraryFolder(play.options.script);
    for (const std::string& file : ListFiles(library, ".lua")) RunFile(lua, library + "/" + file);
    RunFile(lua, play.options.script);
}

}  // namespace

bool PlayScript(const PlayOptions& options) {
    Play play(options);
    try {
        RunScript(play);
        // An error logged by the script's last picture counts too.
        play.RunFrames();
#ifdef __SANITIZE_ADDRESS__
        // Now rather than at exit: closing the window unloads drivers, and what they kept would look lost.
        __lsan_do_leak_check();
#endif
        return true;
    } catch (const std::exception& error) {
        play.ReportFailure(error.what());
        return false;
    }
}

}  // namespace mirelo
