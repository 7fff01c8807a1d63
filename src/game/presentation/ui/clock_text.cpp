/*
 * Turns an hour and minute, or a save's timestamp, into text for the current language. The date
 * path goes through the same clock function as the rest, so both agree on 12 or 24 hours.
 */
#include "game/presentation/ui/clock_text.h"

#include <fmt/core.h>

#include <ctime>
#include <string_view>

#include "engine/dialogue/localization.h"
#include "engine/math/math.h"

namespace mirelo {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kHoursPerHalf = 12;

// Replaces the first occurrence only; a pattern without the mark stays as it is.
void Fill(std::string& pattern, std::string_view mark, const std::string& with) {
    if (const auto at = pattern.find(mark); at != std::string::npos) pattern.replace(at, mark.size(), with);
}

}  // namespace

ClockText ClockTextAt(int hour, int minute) {
    hour %= kHoursPerDay;
    // Each language's row says which clock it reads.
    if (Translate("Clock Hours") != "12") return {fmt::format("{}:{:02}", hour, minute), {}};
    // Hours 0 and 12 both read 12, so 0:05 gives "12:05" with "AM" and 13:05 gives "1:05" with
    // "PM".
    const int shown = hour % kHoursPerHalf == 0 ? kHoursPerHalf : hour % kHoursPerHalf;
    return {fmt::format("{}:{:02}", shown, minute), hour < kHoursPerHalf ? "AM" : "PM"};
}

ClockText ClockTextAt(float hour24) {
    const int hour = FloorToInt(hour24);
    return ClockTextAt(hour, FloorToInt((hour24 - hour) * 60));
}

std::string SaveDateText(std::int64_t date) {
    const std::time_t seconds = date;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    const ClockText clock = ClockTextAt(fields.tm_hour, fields.tm_min);
    std::string text = Translate("Save Date");
    Fill(text, "{day}", fmt::format("{:02}", fields.tm_mday));
    // The C library counts months from 0 and years from 1900.
    Fill(text, "{month}", fmt::format("{:02}", fields.tm_mon + 1));
    Fill(text, "{year}", std::to_string(fields.tm_year + 1900));
    Fill(text, "{time}", clock.Whole());
    return text;
}

}  // namespace mirelo
