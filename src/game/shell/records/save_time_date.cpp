/*
 * Moves the hour, day and season between the clock on the same object and a record. Values are
 * clamped on their way into the clock, while m_data keeps them as read.
 */
#include "game/shell/records/save_time_date.h"

#include <algorithm>

#include "game/shell/time_date_manager.h"

namespace mirelo {

TimeData TimeData::Clamped() const {
    return {Clamp(Hour24, 0, 24), std::clamp(Day, 1, TimeDateManager::kDaysPerSeason),
            std::clamp<int>(Season, 1, TimeDateManager::seasonNames.size())};
}

int TimeData::DayOfYear() const {
    const TimeData calendar = Clamped();
    // Season 3, day 5 gives 2 * 28 + 5 = 61.
    return (calendar.Season - 1) * TimeDateManager::kDaysPerSeason + calendar.Day;
}

void SaveTimeDate::ReadClock() {
    const auto& clock = Owner().Require<TimeDateManager>();
    m_data = {clock.Hour24, clock.Day, clock.Season};
}

std::string SaveTimeDate::RecordData() {
    ReadClock();
    return Serialize(m_data);
}

void SaveTimeDate::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    ReadClock();
    DeserializeInto(*data, m_data);
    auto& clock = Owner().Require<TimeDateManager>();
    const TimeData kept = m_data.Clamped();
    clock.Hour24 = kept.Hour24;
    clock.Day = kept.Day;
    clock.Season = kept.Season;
    // Comes after all three fields are set, since UpdateUI can run the work of a new hour with
    // them.
    clock.UpdateUI();
}

}  // namespace mirelo
