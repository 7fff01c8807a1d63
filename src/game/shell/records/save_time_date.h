#pragma once

#include "engine/save/saver.h"

namespace mirelo {

struct TimeData {
    float Hour24 = 0;
    int Day = 0;
    int Season = 0;

    void Describe(RecordFields& field) { field("Hour24", Hour24), field("Day", Day), field("Season", Season); }
    /// Within the calendar, whatever the save held.
    TimeData Clamped() const;
    /// Days into the year, the first being 1, as a save slot names them.
    int DayOfYear() const;
};

/// Saves the clock and calendar of the `TimeDateManager` beside it.
class SaveTimeDate : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    TimeData m_data;

private:
    void ReadClock();
};

}  // namespace mirelo
