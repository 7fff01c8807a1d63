/*
 * Converts the values that pass between Lua and C++. A ScriptValue turns into whatever type is
 * asked for, while the getters of ScriptArgs throw a ScriptError that counts arguments from one.
 */
#include "engine/script/script_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace mirelo {

bool ScriptValue::AsBool() const {
    return IsBool() ? std::get<bool>(value) : !IsNil();
}

double ScriptValue::AsDouble() const {
    return IsNumber() ? std::get<double>(value) : 0.0;
}

int ScriptValue::AsInt() const {
    const double number = AsDouble();
    // Casting a double outside an int's range is undefined, so the clamp comes first. NaN would
    // pass through the clamp and is caught before it.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

std::string ScriptValue::AsText() const {
    if (IsText()) return std::get<std::string>(value);
    if (IsBool()) return AsBool() ? "true" : "false";
    if (IsNil()) return {};
    // Many numbers were floats before they were stored: more digits would show their rounding error.
    const double number = AsDouble();
    // 3.0 gives "3". AsInt holds 3e9 at INT_MAX, so the two differ and the text is "3e+09".
    return number == AsInt() ? std::to_string(AsInt()) : fmt::format("{:.7g}", number);
}

std::string ScriptArgs::Text(size_t index) const {
    const ScriptValue value = (*this)[index];
    if (!value.IsText()) throw ScriptError(fmt::format("argument {} must be a text", index + 1));
    return value.AsText();
}

ScriptValue ScriptArgs::Number(size_t index) const {
    const ScriptValue value = (*this)[index];
    // The test is on the float, so 1e39 is refused even for Int. A missing argument is nil and
    // fails too.
    if (!value.IsNumber() || !std::isfinite(value.AsFloat())) {
        throw ScriptError(fmt::format("argument {} must be a finite number", index + 1));
    }
    return value;
}

float ScriptArgs::Float(size_t index) const {
    return Number(index).AsFloat();
}

int ScriptArgs::Int(size_t index) const {
    return Number(index).AsInt();
}

ScriptFunction Procedure(std::function<void(const ScriptArgs&)> action) {
    return [action = std::move(action)](const ScriptArgs& args) {
        action(args);
        return ScriptValue();
    };
}

}  // namespace mirelo
