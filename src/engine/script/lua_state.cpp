/*
 * Runs Lua text under limits on memory and instructions and copies the results out as C++ values.
 * Execute compiles a chunk, calls it in protected mode and leaves one result on the stack; its
 * callers copy that and let StackGuard drop it. The LuaState is handed to Lua as the allocator's
 * user data, which is how the static callbacks find it again through Of. Errors change form at the
 * border: Lua errors become ScriptError on the way out, and exceptions from registered functions
 * become Lua errors on the way in.
 */
#include "engine/script/lua_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>
#include <vector>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"

namespace mirelo {
namespace {

// For the whole state and not for each run, so what one script leaves in globals counts against
// the next.
constexpr size_t kMemoryLimitBytes = 64u << 20;
constexpr int kInstructionsPerCheck = 1000;
// Also ends the copying of a table that contains itself.
constexpr int kMaxTableDepth = 32;
constexpr const char* kModuleCache = "mirelo.modules";

/// Puts the stack back as it was, however the scope is left.
class StackGuard {
public:
    explicit StackGuard(lua_State* state) : state(state), top(lua_gettop(state)) {}
    ~StackGuard() { lua_settop(state, top); }

private:
    lua_State* state;
    int top;
};

ScriptValue ToValue(lua_State* state, int index) {
    // The switch keeps lua_tostring away from numbers: it would turn them into strings in place,
    // and a key changed that way confuses lua_next in ToNode.
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(state, index);
        // Taken with its length, because a Lua string may contain zero bytes.
        case LUA_TSTRING: return std::string(lua_tostring(state, index), lua_rawlen(state, index));
        default: return {};
    }
}

void Push(lua_State* state, const ScriptValue& value) {
    if (value.IsNil()) {
        lua_pushnil(state);
    } else if (value.IsBool()) {
        lua_pushboolean(state, value.AsBool());
    } else if (value.IsText()) {
        const std::string text = value.AsText();
        lua_pushlstring(state, text.data(), text.size());
    } else if (value.AsDouble() == value.AsInt()) {
        // Whole numbers go in as integers, so that a script prints 3 and not 3.0.
        lua_pushinteger(state, value.AsInt());
    } else {
        lua_pushnumber(state, value.AsDouble());
    }
}

/// Copies the value on top of the stack.
Data::Node ToNode(lua_State* state, int depth, std::string_view name) {
    Data::Node node;
    if (!lua_istable(state, -1)) {
        node.value = ToValue(state, -1);
        return node;
    }
    // Lua does not make room on its stack for C callers by itself, so each level reserves its own.
    if (depth > kMaxTableDepth || !lua_checkstack(state, 3)) {
        throw ScriptError(fmt::format("{}: tables are nested too deeply", name));
    }
    node.isTable = true;
    const auto length = static_cast<lua_Integer>(lua_rawlen(state, -1));
    for (lua_Integer i = 1; i <= length; ++i) {
        lua_rawgeti(state, -1, i);
        node.items.push_back(ToNode(state, depth + 1, name));
        lua_pop(state, 1);
    }
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        // In {10, 20, name = "x"} the length is 2: keys 1 and 2 are already in items, and only
        // "name" becomes a field.
        const bool listed =
            lua_isinteger(state, -2) && lua_tointeger(state, -2) >= 1 && lua_tointeger(state, -2) <= length;
        if (!listed) node.fields.emplace_back(ToValue(state, -2).AsText(), ToNode(state, depth + 1, name));
    }
    // lua_next follows no set order, and Data finds fields by binary search.
    std::ranges::sort(node.fields, {}, [](const auto& field) -> const std::string& { return field.first; });
    return node;
}

[[noreturn]] void ThrowTop(lua_State* state) {
    // Null when the script raised something other than a string or a number, such as a table.
    const char* message = lua_tostring(state, -1);
    throw ScriptError(message ? message : "the script failed without a message");
}

void OpenSafeLibraries(lua_State* state) {
    for (const auto& [name, open] : {luaL_Reg{LUA_GNAME, luaopen_base},
                                     {LUA_MATHLIBNAME, luaopen_math},
                                     {LUA_STRLIBNAME, luaopen_string},
                                     {LUA_TABLIBNAME, luaopen_table},
                                     {LUA_UTF8LIBNAME, luaopen_utf8}}) {
        luaL_requiref(state, name, open, 1);
        lua_pop(state, 1);
    }
    // pcall would let a script swallow the error that stops it; Lua's own random seed differs from run to run.
    luaL_dostring(state,
                  "dofile, loadfile, load, print, warn, collectgarbage, pcall, xpcall, string.dump = nil "
                  "math.randomseed(1)");
}

int Require(lua_State* state) {
    const std::string module = luaL_checkstring(state, 1);
    // The registry is out of reach for scripts, so they cannot alter the cached modules.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, kModuleCache);
    if (lua_getfield(state, -1, module.c_str()) != LUA_TNIL) return 1;
    lua_pop(state, 1);

    const std::string path = module + ".lua";
    // A name with ".." could climb out of the assets folder; it is refused with the same message
    // as a file that cannot be read.
    const auto source = module.find("..") == std::string::npos ? ReadFile(AssetPath(path)) : std::nullopt;
    if (!source) return luaL_error(state, "cannot read %s", path.c_str());
    // The "=" makes Lua show the path as it stands in messages, and "t" refuses precompiled
    // chunks, which Lua does not verify.
    if (luaL_loadbufferx(state, source->data(), source->size(), ("=" + path).c_str(), "t") != LUA_OK) {
        return lua_error(state);
    }
    // Not protected here, so an error in the module also stops the script that required it.
    lua_call(state, 0, 1);
    lua_pushvalue(state, -1);
    // Above the cache lie the result and its copy, hence -3. This takes the copy and leaves the
    // result to be returned.
    lua_setfield(state, -3, module.c_str());
    return 1;
}

}  // namespace

// The state is the last member, so the byte count is already set when lua_newstate makes its first
// calls to Allocate.
LuaState::LuaState() : state(lua_newstate(&Allocate, this)) {
    OpenSafeLibraries(state);
    const auto countInstructions = [](lua_State* running, lua_Debug*) {
        // Checked once per 1000 instructions: a budget of 2,000,000 lasts for 2000 checks, and the
        // next one stops the script.
        if ((Of(running).instructionsLeft -= kInstructionsPerCheck) < 0) {
            luaL_where(running, 0);
            luaL_error(running, "%sthe script ran too long and was stopped", lua_tostring(running, -1));
        }
    };
    lua_sethook(state, countInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
}

LuaState::~LuaState() {
    lua_close(state);
}

void* LuaState::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
    size_t& inUse = static_cast<LuaState*>(self)->bytesInUse;
    // For a new block Lua passes a type code in place of the old size.
    if (!block) oldSize = 0;
    if (newSize == 0) {
        std::free(block);
        inUse -= oldSize;
        return nullptr;
    }
    // Null makes Lua collect garbage and try again before it reports that memory ran out.
    // Shrinking skips this test, since Lua counts on it to succeed.
    if (newSize > oldSize && newSize - oldSize > kMemoryLimitBytes - inUse) return nullptr;
    void* resized = std::realloc(block, newSize);
    // When a block shrinks, the unsigned difference wraps around and the sum still comes out
    // right: 300 to 100 lowers the count by 200.
    if (resized) inUse += newSize - oldSize;
    return resized;
}

LuaState& LuaState::Of(lua_State* state) {
    void* self = nullptr;
    lua_getallocf(state, &self);
    return *static_cast<LuaState*>(self);
}

void LuaState::Load(std::string_view source, std::string_view name) {
    const std::string chunkName = fmt::format("={}", name);
    if (luaL_loadbufferx(state, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) ThrowTop(state);
}

void LuaState::Execute(std::string_view source, std::string_view name) {
    Load(source, name);
    // Only the outermost run fills the budget. A script run from within a registered function
    // spends what is left of it, so nesting gains no extra time.
    if (depth == 0) instructionsLeft = instructionBudget;
    ++depth;
    const int status = lua_pcall(state, 0, 1, 0);
    --depth;
    // Lua's own message for this names no script, so the name is added here.
    if (status == LUA_ERRMEM) throw ScriptError(fmt::format("{}: the script ran out of memory", name));
    if (status != LUA_OK) ThrowTop(state);
}

ScriptValue LuaState::Run(std::string_view source, std::string_view name) {
    StackGuard guard(state);
    Execute(source, name);
    return ToValue(state, -1);
}

Data LuaState::RunForData(std::string_view source, std::string_view name) {
    StackGuard guard(state);
    Execute(source, name);
    return Data(ToNode(state, 0, name), std::string(name));
}

void LuaState::Check(std::string_view source, std::string_view name) {
    StackGuard guard(state);
    Load(source, name);
}

int LuaState::CallRegistered(lua_State* state) {
    const char* name = lua_tostring(state, lua_upvalueindex(1));
    const auto& functions = Of(state).functions;
    // Looked up by name at each call, so a script that kept the function in a variable gets an
    // error after Unregister, and the new function after a second Register.
    const auto found = functions.find(name);
    if (found == functions.end()) return luaL_error(state, "%s is no longer registered", name);

    std::vector<ScriptValue> values;
    for (int i = 1; i <= lua_gettop(state); ++i) values.push_back(ToValue(state, i));
    // A copy, because the function may unregister itself.
    const ScriptFunction function = found->second;
    std::string failure;
    try {
        Push(state, function(ScriptArgs(values)));
        return 1;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Raised outside the handler, because luaL_error does not return and would jump out of the
    // catch block.
    return luaL_error(state, "%s: %s", name, failure.c_str());
}

void LuaState::Register(const std::string& name, ScriptFunction function) {
    functions[name] = std::move(function);
    lua_pushstring(state, name.c_str());
    lua_pushcclosure(state, &CallRegistered, 1);
    lua_setglobal(state, name.c_str());
}

void LuaState::Unregister(const std::string& name) {
    // Names that were never registered are left alone, so Unregister("math") does not remove the
    // library.
    if (functions.erase(name) == 0) return;
    lua_pushnil(state);
    lua_setglobal(state, name.c_str());
}

bool LuaState::HasGlobal(const std::string& name) const {
    StackGuard guard(state);
    return lua_getglobal(state, name.c_str()) != LUA_TNIL;
}

void LuaState::AllowRequire() {
    lua_register(state, "require", &Require);
}

}  // namespace mirelo
