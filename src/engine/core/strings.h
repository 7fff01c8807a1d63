#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

/// Without leading and trailing white space.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Lowers the letters A to Z only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace mirelo
