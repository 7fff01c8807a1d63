#include "game/shell/time_date_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/people/npcs/npc_schedule.h"
#include "game/people/npcs/sleep_use_object.h"
#include "game/presentation/ui/clock_text.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/rain_cloud.h"

namespace mirelo {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kSecondsPerHour = 3600;
constexpr float kClockStripWidth = 2000;
constexpr float kWakeUpSeconds = 3;
constexpr float kNewDaySeconds = 5;  // real seconds in sight
constexpr int kSteadyWeatherHours = 2;
constexpr float kWeatherChancePerHour = 0.01f;

}  // namespace

void TimeDateManager::OnFirstFrame() {
    if (auto* banner = uiNewDay ? uiNewDay->Get<UiRect>() : nullptr) ndPos = banner->anchoredPosition;
    previousHour = floorHour = FloorToInt(Hour24);
    timeSpeed = defaultSpeed;
    UpdateUI();
    OnWholeHour();
    for (SleepUseObject* spot : FindComponents<SleepUseObject>()) sleeps.push_back(spot);
    TurnSun();
    ShowMoney();
}

void TimeDateManager::OnFrame() {
    if (timeMoving) {
        Hour24 += Time::Delta() * timeSpeed / kSecondsPerHour;
        floorHour = FloorToInt(Hour24);
        CheckTurnover();
        TurnSun();
    }
}

void TimeDateManager::OnLateFrame() {
    // Each frame, after whatever paid or earned in it, so that the purse never reads a sum she no longer has.
    ShowMoney();
    if (scrollClock) scrollClock->anchoredPosition.x = -kClockStripWidth * Repeat(Hour24 / kHoursPerDay + 0.5f, 1);
}

const char* TimeDateManager::DayNameOf(int day) {
    return dayNames[WrapIndex(day - 1, dayNames.size())];
}

void TimeDateManager::SetTime(float newTime) {
    Hour24 = newTime;
    OnWholeHour();
}

void TimeDateManager::AdvanceDay(float hour) {
    if (hour < Hour24) NextDay();
    OnDayChange.Raise();
    UpdateUI();
    SetTime(hour);
    if (hour == kMorningHour) After(kWakeUpSeconds, [this] { OnMorning.Raise(); });
}

void TimeDateManager::AddSchedule(NPCSchedule* schedule) {
    if (schedule && std::ranges::find(schedules, schedule, &Ref<NPCSchedule>::Get) == schedules.end())
        schedules.push_back(schedule);
}

void TimeDateManager::RemoveSchedule(NPCSchedule* schedule) {
    std::erase_if(schedules, [schedule](const auto& listed) { return listed.Get() == schedule; });
}

void TimeDateManager::UpdateUI() {
    CheckTurnover();
    if (auto* label = UIDayWeek ? UIDayWeek->Owner().Get<LocalizedText>() : nullptr) label->SetField(DayName());
}

void TimeDateManager::NextDay() {
    if (++Day <= kDaysPerSeason) return;
    Day = 1;
    Season = Season % seasonNames.size() + 1;
}

void TimeDateManager::CheckTurnover() {
    if (Hour24 > kHoursPerDay) {
        Hour24 = 0;
        previousHour = -1;
        NextDay();
        OnDayChange.Raise();
        UpdateUI();
    }
    if (previousHour == FloorToInt(Hour24)) return;
    previousHour = FloorToInt(Hour24);
    OnWholeHour();
}

void TimeDateManager::OnWholeHour() {
    AnnounceNightOrMorning();
    const int hour = FloorToInt(Hour24);
    for (const auto& schedule : std::vector(schedules)) schedule->CheckSchedule(hour, DayName());
    Story().SetVariable("Time", hour);
    RollForRain();
}

void TimeDateManager::AnnounceNightOrMorning() {
    const bool night = floorHour < kMorningHour || floorHour >= kNightHour;
    if (std::exchange(isNight, night) != night) (night ? OnNight : OnMorning).Raise();
}

void TimeDateManager::RollForRain() {
    ++hoursSinceRain;
    const bool changes = hoursSinceRain > kSteadyWeatherHours && Rng().Chance(hoursSinceRain * kWeatherChancePerHour);
    const bool snowing = Snow && Snow->IsPlaying();
    const bool stops = raining && (changes || snowing);
    const bool starts = !raining && changes && !snowing && !rainClouds.empty();
    if (!stops && !starts) return;

    if (currentRain) currentRain->Stop();
    raining = starts;
    hoursSinceRain = 0;
    if (!starts) return;
    // The last of several clouds is never drawn.
    currentRain = rainClouds[Rng().Index(rainClouds.size() - 1)];
    currentRain->StartRain();
}

void TimeDateManager::TestRain() {
    for (const auto& cloud : rainClouds) cloud->StartRain();
}

void TimeDateManager::TurnSun() {
    if (Sun) Sun->SetLocalRotation(Euler(-90 + 360 * Clamp01(Hour24 / kHoursPerDay), 0, 0));
}

void TimeDateManager::ShowMoney() {
    if (UIMoney) UIMoney->text = MoneyText(Story().GetVariable(kPlayerMoney).AsDouble());
}

void TimeDateManager::SetClock() {
    // Not `floorHour`, which lags behind a clock that was set while it stood still.
    const ClockText shown = ClockTextAt(Hour24);
    if (UIAMPM) UIAMPM->text = shown.half;
    // Padded, so that the time does not jump sideways as it goes from one digit to two.
    if (UIClock) UIClock->text = fmt::format("{:>5}", shown.time);
}

void TimeDateManager::FixNewDay() {
    if (uiNewDay && newDayParent) StartRoutine(ShowNewDay());
}

Routine TimeDateManager::ShowNewDay() {
    // One notice at a time: the banner waits for the alert line, as "Game Saved!" from the bed and the news that came
    // in the night, which wait for the light themselves, and holds it after.
    co_await Until([] { return Use<Alerts>().Quiet(); });
    // A menu in front stands still the clock and has the screen: the banner waits unseen behind it, and pops in again
    // for the rest of its time once it goes. The banner plays its animation whenever it is shown.
    float left = kNewDaySeconds;
    while (left > 0) {
        const bool covered = Use<UiSystem>().InScreen();
        if (uiNewDay->ActiveSelf() == covered) {
            newDayParent->SetActive(!covered);
            uiNewDay->SetActive(!covered);
        }
        if (!covered) left -= Time::RealDelta();
        co_await NextFrame();
    }
    if (auto* banner = uiNewDay->Get<UiRect>()) banner->anchoredPosition = ndPos;
    uiNewDay->SetActive(false);
    newDayParent->SetActive(false);
}

void TimeDateManager::FixSleep() {
    for (const auto& spot : sleeps) {
        if (spot) spot->StopImmediate(nullptr);
    }
}

}  // namespace mirelo
