/*
 * Runs Lua scripts for a job and hands their results to C++ as Values. Script prepares the state
 * once; Run and Require then leave one result on the stack, and a Value takes it off and holds it
 * through the registry, so the stack is level again between calls. Errors inside Lua come out of
 * CallOrThrow as exceptions with a traceback. A Value uses the state until it is destroyed, so it
 * must not outlive its Script.
 */
#include "script.h"

#include <fmt/format.h>
#include <stb/stb_perlin.h>

#include <algorithm>
#include <lua.hpp>
#include <stdexcept>
#include <utility>

#include "game/creator/face/feature_ink.h"
#include "job.h"

namespace mirelo::bake {
namespace {

// Receives RunSource as its argument and builds `require` on it. A file that returns nothing is
// stored as true, so it is not run again. Lua's own order of keys can differ between runs, so
// `pairs` sorts them, by type name and then by value, and the random seed is fixed: the same
// script gives the same model.
constexpr std::string_view kSandbox = R"(
local run, loaded = ..., {}
function require(name)
    if loaded[name] == nil then loaded[name] = run(name) or true end
    return loaded[name]
end
local function before(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
end
function pairs(t)
    local keys, i = {}, 0
    for key in next, t do keys[#keys + 1] = key end
    table.sort(keys, before)
    return function()
        i = i + 1
        if keys[i] ~= nil then return keys[i], t[keys[i]] end
    end
end
dofile, loadfile, load = nil
math.randomseed(1)
)";

int AddTraceback(lua_State* state) {
    // Runs as the message handler, before the stack is unwound, so the failing calls can still be
    // listed. luaL_tolstring also copes with errors that are not strings.
    luaL_traceback(state, state, luaL_tolstring(state, 1, nullptr), 1);
    return 1;
}

[[noreturn]] void ThrowTop(lua_State* state) {
    // Copied before the pop, after which Lua may free the text.
    const std::string message = lua_tostring(state, -1);
    lua_pop(state, 1);
    throw std::runtime_error(message);
}

/// Replaces a function and its arguments by its first result.
void CallOrThrow(lua_State* state, int argumentCount) {
    // The handler goes below the function. With two arguments and a top of 5 the function is at 3;
    // the handler takes 3 and moves the function to 4. Removing it afterwards leaves the result,
    // or the message, at 3.
    const int handler = lua_gettop(state) - argumentCount;
    lua_pushcfunction(state, AddTraceback);
    lua_insert(state, handler);
    const int status = lua_pcall(state, argumentCount, 1, handler);
    lua_remove(state, handler);
    if (status != LUA_OK) ThrowTop(state);
}

void PushChunk(lua_State* state, std::string_view text, const std::string& name) {
    // The @ makes Lua treat the name as a file name in messages, and "t" accepts source text only.
    if (luaL_loadbufferx(state, text.data(), text.size(), ("@" + name).c_str(), "t") != LUA_OK) ThrowTop(state);
}

int RunSource(lua_State* state) {
    auto& job = *static_cast<Job*>(lua_touserdata(state, lua_upvalueindex(1)));
    const std::string path = std::string(luaL_checkstring(state, 1)) + ".lua";
    try {
        PushChunk(state, job.Read(path), path);
    } catch (const std::exception& error) {
        // Passed on as a Lua error, so that it reaches the enclosing protected call with the
        // script's position.
        return luaL_error(state, "%s", error.what());
    }
    lua_call(state, 0, 1);
    return 1;
}

int Noise(lua_State* state) {
    // Perlin noise is zero where all coordinates are whole, so a missing one defaults to a value
    // between them.
    const auto argument = [&](int index) { return static_cast<float>(luaL_optnumber(state, index, 0.37)); };
    lua_pushnumber(state, stb_perlin_noise3(argument(1), argument(2), argument(3), 0, 0, 0));
    return 1;
}

/// The colour `{ r, g, b, a }` at `index`, channels from 0 to 1.
Color ColorArgument(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TTABLE);
    // A missing channel keeps its default: 1, 0.5 becomes 1, 0.5, 0 with an alpha of 1.
    float channels[4] = {0, 0, 0, 1};
    for (int channel = 0; channel < 4; ++channel) {
        lua_rawgeti(state, index, channel + 1);
        channels[channel] = static_cast<float>(luaL_optnumber(state, -1, channels[channel]));
        lua_pop(state, 1);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void PushColor(lua_State* state, Color color) {
    lua_createtable(state, 4, 0);
    const float channels[4] = {color.r, color.g, color.b, color.a};
    for (int channel = 0; channel < 4; ++channel) {
        lua_pushnumber(state, channels[channel]);
        lua_rawseti(state, -2, channel + 1);
    }
}

/// `feature_ink(skin, ink)` and `faintest_ink(skin, ink)`: the shades of a line on a face, as the game draws them.
template <Color (*rule)(Color, Color)>
int InkOnSkin(lua_State* state) {
    PushColor(state, rule(ColorArgument(state, 1), ColorArgument(state, 2)));
    return 1;
}

}  // namespace

Value::Value(lua_State* state) : state(state), type(lua_type(state, -1)) {
    // LUA_TNONE is below LUA_TNIL, so one comparison in operator bool covers nil and false. As in
    // Lua, 0 and empty strings count as true.
    if (type == LUA_TBOOLEAN && !lua_toboolean(state, -1)) type = LUA_TNONE;
    // Pops the value, so constructing a Value uses up the top of the stack.
    reference = luaL_ref(state, LUA_REGISTRYINDEX);
}

Value::Value(const Value& other) {
    if (!other.state) return;
    // Takes a second reference to the same Lua object; a table is shared, not duplicated.
    other.Push();
    *this = Value(other.state);
}

Value::Value(Value&& other) noexcept
    : state(std::exchange(other.state, nullptr)), reference(other.reference), type(std::exchange(other.type, 0)) {}

Value& Value::operator=(Value other) noexcept {
    // The parameter is already a copy or a moved value. After the swap it holds the old reference
    // and releases it on return.
    std::swap(state, other.state);
    std::swap(reference, other.reference);
    std::swap(type, other.type);
    return *this;
}

Value::~Value() {
    if (state) luaL_unref(state, LUA_REGISTRYINDEX, reference);
}

// `false` is kept under the type LUA_TNONE.
Value::operator bool() const {
    return type > LUA_TNIL;
}

bool Value::IsNil() const {
    return type == LUA_TNIL;
}

bool Value::IsNumber() const {
    return type == LUA_TNUMBER;
}

bool Value::IsTable() const {
    return type == LUA_TTABLE;
}

bool Value::IsFunction() const {
    return type == LUA_TFUNCTION;
}

void Value::Push() const {
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
}

void Value::Expect(int wanted) const {
    if (type == wanted) return;
    throw std::runtime_error(fmt::format("expected a {}, found {}", lua_typename(state, wanted),
                                         type == LUA_TNONE ? "false" : lua_typename(state, type)));
}

float Value::Number() const {
    // Stops Lua from quietly converting a string such as "5" to a number.
    Expect(LUA_TNUMBER);
    Push();
    const auto number = static_cast<float>(lua_tonumber(state, -1));
    lua_pop(state, 1);
    return number;
}

std::string Value::String() const {
    Expect(LUA_TSTRING);
    Push();
    // Built with the length, so zero bytes inside the string survive.
    std::string text(lua_tostring(state, -1), lua_rawlen(state, -1));
    lua_pop(state, 1);
    return text;
}

Value Value::operator[](const std::string& key) const {
    // Nil and false give an empty value, so lookups can be chained through missing tables. Other
    // types that are not tables throw.
    if (!*this) return {};
    Expect(LUA_TTABLE);
    Push();
    lua_pushlstring(state, key.data(), key.size());
    // Raw access ignores metatables, so fields inherited through __index are not found.
    lua_rawget(state, -2);
    lua_remove(state, -2);
    return Value(state);
}

std::vector<Value> Value::Items() const {
    std::vector<Value> items;
    if (!*this) return items;
    Expect(LUA_TTABLE);
    Push();
    for (lua_Integer i = 1, count = lua_rawlen(state, -1); i <= count; ++i) {
        lua_rawgeti(state, -1, i);
        // The Value pops the item, which brings the table back to the top for the next turn.
        items.push_back(Value(state));
    }
    lua_pop(state, 1);
    return items;
}

std::vector<float> Value::Numbers() const {
    std::vector<float> numbers;
    for (const Value& item : Items()) numbers.push_back(item.Number());
    return numbers;
}

std::vector<std::string> Value::Keys() const {
    std::vector<std::string> keys;
    if (!*this) return keys;
    Expect(LUA_TTABLE);
    Push();
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        // Number keys are skipped without conversion, because lua_tostring would change the key in
        // place and confuse lua_next.
        if (lua_type(state, -2) == LUA_TSTRING) keys.emplace_back(lua_tostring(state, -2));
    }
    lua_pop(state, 1);
    // Sorted for a repeatable order, like `pairs` in scripts.
    std::ranges::sort(keys);
    return keys;
}

Value Value::Call(std::initializer_list<float> arguments) const {
    Expect(LUA_TFUNCTION);
    Push();
    for (const float argument : arguments) lua_pushnumber(state, argument);
    CallOrThrow(state, static_cast<int>(arguments.size()));
    return Value(state);
}

Script::Script(Job& job) : job(job), state(luaL_newstate()) {
    const luaL_Reg libraries[] = {
        {"_G", luaopen_base}, {"math", luaopen_math}, {"string", luaopen_string}, {"table", luaopen_table}};
    for (const luaL_Reg& library : libraries) luaL_requiref(state, library.name, library.func, 1);
    lua_settop(state, 0);
    lua_register(state, "noise", Noise);
    lua_register(state, "feature_ink", InkOnSkin<FeatureInkOn>);
    lua_register(state, "faintest_ink", InkOnSkin<FaintestInkOn>);
    PushChunk(state, kSandbox, "sandbox");
    // The closure carries the job as a bare pointer, so the job must outlive the script.
    lua_pushlightuserdata(state, &job);
    lua_pushcclosure(state, RunSource, 1);
    CallOrThrow(state, 1);
    lua_settop(state, 0);
}

Script::~Script() {
    lua_close(state);
}

Value Script::Run() {
    PushChunk(state, job.Text(), job.Path());
    CallOrThrow(state, 0);
    return Value(state);
}

Value Script::Require(const std::string& name) {
    // Uses the scripts' own `require`, so a file already loaded by one of them is not run again.
    lua_getglobal(state, "require");
    lua_pushstring(state, name.c_str());
    CallOrThrow(state, 1);
    return Value(state);
}

}  // namespace mirelo::bake
