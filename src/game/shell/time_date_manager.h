#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class NPCSchedule;
class ParticleSystem;
class RainCloud;
class SleepUseObject;
class UiRect;
class UiText;

/// The world's clock, calendar and weather. It also keeps the HUD's clock and money up to date.
class TimeDateManager : public Component {
public:
    static constexpr int kDaysPerSeason = 28;
    static constexpr int kMorningHour = 6;
    static constexpr int kNightHour = 18;
    static constexpr std::array<const char*, 4> seasonNames{"Spring", "Summer", "Fall", "Winter"};
    static constexpr std::array<const char*, 7> dayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                         "Friday", "Saturday", "Sunday"};

    float Hour24 = 12;
    int Day = 1;     ///< 1 to 28
    int Season = 1;  ///< 1 to 4
    int floorHour = 0;
    bool isNight = false;
    bool timeMoving = false;
    float defaultSpeed = 50;  ///< game seconds to a second of play
    float timeSpeed = 10;

    Event<> OnDayChange;
    Event<> OnNight;
    Event<> OnMorning;

    /// The object that carries the sunlight.
    Ref<SceneObject> Sun;

    // The HUD. Any of these may be missing.
    Ref<UiText> UIClock;
    Ref<UiText> UIAMPM;
    Ref<UiText> UIDayWeek;
    Ref<UiText> UIMoney;
    Ref<UiRect> scrollClock;
    Ref<SceneObject> uiNewDay;
    Ref<SceneObject> newDayParent;

    Ref<ParticleSystem> Snow;
    std::vector<Ref<RainCloud>> rainClouds;
    Ref<RainCloud> currentRain;
    int hoursSinceRain = 0;
    bool raining = false;

    const char* DayName() const { return DayNameOf(Day); }
    static const char* DayNameOf(int day);
    void SetTime(float newTime);
    /// Sleeps until `hour`, today if it is still to come and else tomorrow.
    void AdvanceDay(float hour);
    void AddSchedule(NPCSchedule* schedule);
    void RemoveSchedule(NPCSchedule* schedule);
    /// Refreshes the weekday label.
    void UpdateUI();

    /// Shows the new-day banner.
    void FixNewDay();
    /// Wakes everybody in a sleeping spot.
    void FixSleep();
    void DayChange() { OnDayChange.Raise(); }
    void SetClock();
    void ShowMoney();
    void TestRain();
    void SeasonChange() {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void NextDay();
    void CheckTurnover();
    void OnWholeHour();
    void AnnounceNightOrMorning();
    void RollForRain();
    void TurnSun();
    Routine ShowNewDay();

    int previousHour = 0;
    Vec2 ndPos;
    std::vector<Ref<NPCSchedule>> schedules;
    std::vector<Ref<SleepUseObject>> sleeps;
};

}  // namespace mirelo
