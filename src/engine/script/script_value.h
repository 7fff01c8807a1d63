#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

namespace mirelo {

/// A script or data file that is faulty. The message starts with the file and the line or key.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One plain Lua value: nil, a boolean, a number or a text. Reading it as another type converts and never fails.
class ScriptValue {
public:
    ScriptValue() = default;
    ScriptValue(bool flag) : value(flag) {}
    ScriptValue(int number) : value(static_cast<double>(number)) {}
    ScriptValue(float number) : value(static_cast<double>(number)) {}
    ScriptValue(double number) : value(number) {}
    ScriptValue(std::string text) : value(std::move(text)) {}
    ScriptValue(const char* text) : value(std::string(text)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsNumber() const { return std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }

    /// Lua's truth: everything but nil and false.
    bool AsBool() const;
    /// 0 for anything but a number.
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// Truncated toward zero and held within the range of an int.
    int AsInt() const;
    /// Nil is the empty text; whole numbers have no decimal point.
    std::string AsText() const;

    bool operator==(const ScriptValue&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string> value;
};

/// The arguments of a call from Lua. The typed getters throw a ScriptError that stops the calling script.
class ScriptArgs {
public:
    explicit ScriptArgs(std::span<const ScriptValue> values) : values(values) {}

    /// Nil past the end.
    ScriptValue operator[](size_t index) const { return index < values.size() ? values[index] : ScriptValue(); }
    std::string Text(size_t index) const;
    float Float(size_t index) const;
    int Int(size_t index) const;

private:
    ScriptValue Number(size_t index) const;

    std::span<const ScriptValue> values;
};

using ScriptFunction = std::function<ScriptValue(const ScriptArgs&)>;

/// A function that gives Lua no result.
ScriptFunction Procedure(std::function<void(const ScriptArgs&)> action);

}  // namespace mirelo
