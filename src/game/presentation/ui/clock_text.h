#pragma once

#include <cstdint>
#include <string>

#include "engine/dialogue/localization.h"

namespace mirelo {

/// The time of day as the clock shows it in the player's language: a 12-hour clock with "AM" or "PM" where that is
/// usual, else a 24-hour one with no `half`.
struct ClockText {
    std::string time;  ///< such as "9:05" or "21:05"
    std::string half;

    /// Such as "9:05 AM", which never wraps apart.
    std::string Whole() const { return half.empty() ? time : time + kNoBreakSpace + half; }
};

ClockText ClockTextAt(int hour, int minute);
/// For an hour of the day with its fraction, such as 13.5 for half past one.
ClockText ClockTextAt(float hour24);
/// A save's date and time, in the order that the player's language writes them.
std::string SaveDateText(std::int64_t date);

}  // namespace mirelo
