#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mirelo {

// Dates are seconds since 1970.

/// In local time, such as "2025-03-03T14:05:09.0000000+01:00".
std::string FormatIsoDate(std::int64_t date);
/// Reads that form, to the second.
std::optional<std::int64_t> ParseIsoDate(const std::string& text);
/// The date and time as this user's system writes them.
std::string FormatLocalDate(std::int64_t date);

}  // namespace mirelo
