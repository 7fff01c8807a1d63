#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/math.h"

struct lua_State;

namespace mirelo {

/// What passes between a script and a verb: nil, a boolean, a number, a text or a table. A getter that meets another
/// type throws.
class Value {
public:
    Value() = default;
    Value(bool flag) : plain(flag) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(size_t number) : Value(static_cast<double>(number)) {}
    Value(float number) : Value(static_cast<double>(number)) {}
    Value(double number) : plain(number) {}
    Value(std::string text) : plain(std::move(text)) {}
    Value(const char* text) : plain(std::string(text)) {}
    /// A table with x, y (and z).
    Value(Vec2 point);
    Value(Vec3 point);
    template <class T>
    Value(const std::vector<T>& list) : isTable(true), items(list.begin(), list.end()) {}
    static Value Table(std::vector<std::pair<std::string, Value>> fields);

    bool IsNil() const { return !isTable && std::holds_alternative<std::monostate>(plain); }
    bool IsText() const { return std::holds_alternative<std::string>(plain); }
    bool IsTable() const { return isTable; }

    /// Lua's truth.
    bool Bool() const;
    float Float() const;
    float Float(float fallback) const { return IsNil() ? fallback : Float(); }
    int Int() const { return RoundToInt(Float()); }
    int Int(int fallback) const { return IsNil() ? fallback : Int(); }
    const std::string& Text() const;
    std::string Text(const std::string& fallback) const { return IsNil() ? fallback : Text(); }
    /// From `{x, y, z}` or `{x = ..., y = ..., z = ...}`.
    Vec3 Point() const;
    /// An item, counting from 0, or a field; nil when there is none.
    const Value& operator[](int index) const;
    const Value& operator[](const char* key) const;
    const std::vector<Value>& Items() const { return items; }

    static Value Read(lua_State* lua, int index);
    void Push(lua_State* lua) const;

private:
    std::variant<std::monostate, bool, double, std::string> plain;
    bool isTable = false;
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> fields;
};

}  // namespace mirelo
