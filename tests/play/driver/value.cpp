/*
 * Carries values between Lua and C++. Read copies a stack slot, nested tables included, into a
 * Value, and Push builds a fresh Lua value from one. Getters throw when the value is of another
 * type; lookups that find nothing give nil.
 */
#include "play/driver/value.h"

#include <lauxlib.h>
#include <lua.h>

#include <cmath>
#include <stdexcept>

namespace mirelo {
namespace {

// The lookups return references, so the nil they give must outlive the call.
const Value kNil;

template <class T, class Variant>
const T& Expect(const Variant& plain, const char* what) {
    if (const T* held = std::get_if<T>(&plain)) return *held;
    throw std::runtime_error(std::string("expected ") + what);
}

}  // namespace

Value::Value(Vec2 point) : Value(Table({{"x", point.x}, {"y", point.y}})) {}
Value::Value(Vec3 point) : Value(Table({{"x", point.x}, {"y", point.y}, {"z", point.z}})) {}

Value Value::Table(std::vector<std::pair<std::string, Value>> fields) {
    Value table;
    // The flag tells an empty table from nil, as plain is unset in both.
    table.isTable = true;
    table.fields = std::move(fields);
    return table;
}

bool Value::Bool() const {
    // Only nil and false are false: 0 and an empty text are true.
    return std::holds_alternative<bool>(plain) ? std::get<bool>(plain) : !IsNil();
}
float Value::Float() const {
    return static_cast<float>(Expect<double>(plain, "a number"));
}
const std::string& Value::Text() const {
    return Expect<std::string>(plain, "a text");
}

Vec3 Value::Point() const {
    const Value& self = *this;
    if (items.empty()) return {self["x"].Float(), self["y"].Float(), self["z"].Float()};
    return {self[0].Float(), self[1].Float(), self[2].Float()};
}

const Value& Value::operator[](int index) const {
    return index < std::ssize(items) ? items[index] : kNil;
}

const Value& Value::operator[](const char* key) const {
    for (const auto& [name, value] : fields)
        if (name == key) return value;
    return kNil;
}

Value Value::Read(lua_State* lua, int index) {
    // A negative index counts from the top, so it would point elsewhere once values are pushed.
    index = lua_absindex(lua, index);
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        case LUA_TTABLE: break;
        default: return {};
    }
    luaL_checkstack(lua, 3, "the table is too deep");
    Value table = Table({});
    // Stops at the first gap, so 1, nil, 3 yields only 1. The nil it stops on stays on the stack
    // as the first key for lua_next.
    for (lua_Integer item = 1; lua_rawgeti(lua, index, item) != LUA_TNIL; ++item, lua_pop(lua, 1))
        table.items.push_back(Read(lua, -1));
    // Only the value is popped, as lua_next needs the key. The type is checked first because
    // lua_tostring would turn a number key into text in place and upset the walk.
    for (; lua_next(lua, index); lua_pop(lua, 1))
        if (lua_type(lua, -2) == LUA_TSTRING) table.fields.emplace_back(lua_tostring(lua, -2), Read(lua, -1));
    return table;
}

void Value::Push(lua_State* lua) const {
    luaL_checkstack(lua, 2, "the table is too deep");
    if (const auto* flag = std::get_if<bool>(&plain)) return lua_pushboolean(lua, *flag);
    if (const auto* text = std::get_if<std::string>(&plain))
        return void(lua_pushlstring(lua, text->data(), text->size()));
    if (const auto* number = std::get_if<double>(&plain)) {
        // Whole numbers go as integers, so 3 prints as 3 and not 3.0; NaN and infinities fail
        // these tests and go as floats.
        const bool whole = *number == std::floor(*number) && std::abs(*number) < 1e15;
        return whole ? lua_pushinteger(lua, static_cast<lua_Integer>(*number)) : lua_pushnumber(lua, *number);
    }
    if (!isTable) return lua_pushnil(lua);
    lua_newtable(lua);
    for (size_t index = 0; index < items.size(); ++index) items[index].Push(lua), lua_rawseti(lua, -2, index + 1);
    for (const auto& [name, value] : fields) value.Push(lua), lua_setfield(lua, -2, name.c_str());
}

}  // namespace mirelo
