#include "game/shell/records/save_time_date.h"

#include <algorithm>

#include "game/shell/time_date_manager.h"

namespace mirelo {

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
    clock.Hour24 = Clamp(m_data.Hour24, 0, 24);
    clock.Day = std::clamp(m_data.Day, 1, TimeDateManager::kDaysPerSeason);
    clock.Season = std::clamp<int>(m_data.Season, 1, TimeDateManager::seasonNames.size());
    clock.UpdateUI();
}

}  // namespace mirelo
