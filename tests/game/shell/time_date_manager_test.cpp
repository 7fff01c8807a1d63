/*
 * Runs the game clock and checks the events it fires, the dates it reaches, the twelve-hour text
 * it shows and how long its weather holds. The fixture wires three clock events to add a word to
 * one string, so a test can compare which events came and in what order. Tests that compare this
 * string go through StartAt first, which empties it.
 */
#include "game/shell/time_date_manager.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/ui/ui_text.h"
#include "game/shell/rain_cloud.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class ClockTest : public SceneTest {
protected:
    ClockTest() {
        clock.OnNight.Wire(clock, [this] { heard += "night "; });
        clock.OnMorning.Wire(clock, [this] { heard += "morning "; });
        clock.OnDayChange.Wire(clock, [this] { heard += "day "; });
    }

    void StartAt(float hour) {
        clock.Hour24 = hour;
        clock.timeMoving = true;
        RunFrames();
        // Drops whatever the jump to the new hour set off, so a test hears just what follows.
        heard.clear();
    }

    TimeDateManager& clock = NewObject().Add<TimeDateManager>();
    std::string heard;
};

TEST_F(ClockTest, AnHourTakes72SecondsAndNightFallsAtSix) {
    StartAt(17);
    RunSeconds(71);
    EXPECT_FALSE(clock.isNight);
    RunSeconds(2);
    EXPECT_EQ(heard, "night ");
    EXPECT_EQ(Story().GetVariable("Time").AsInt(), 18);
}

TEST_F(ClockTest, TheLastMidnightOfTheYearStartsTheNext) {
    clock.Day = 28;
    clock.Season = 4;
    // At 72 seconds an hour, the last 0.01 hours take 0.72 seconds, so one second crosses
    // midnight.
    StartAt(23.99f);
    RunSeconds(1);
    EXPECT_EQ(heard, "day ");
    EXPECT_EQ(std::pair(clock.Day, clock.Season), std::pair(1, 1));
    EXPECT_STREQ(clock.DayName(), "Monday");
}

TEST_F(ClockTest, SleepMovesTheDayOnOnlyFromBeforeMidnight) {
    StartAt(23);
    clock.AdvanceDay(6);
    RunSeconds(3.1f);
    EXPECT_EQ(heard, "day morning morning ");
    EXPECT_EQ(clock.Day, 2);
    // Three o'clock is already past midnight, so sleeping until six stays within day 2.
    clock.SetTime(3);
    clock.AdvanceDay(6);
    EXPECT_EQ(clock.Day, 2);
}

TEST_F(ClockTest, ShowsTheTimeOfATwelveHourClock) {
    clock.UIClock = NewObject().Add<UiText>();
    clock.UIAMPM = NewObject().Add<UiText>();
    // 0.09 hours are 5.4 minutes, hence 12:05; a one-digit hour is padded with a space.
    for (const auto& [hour, shown] : {std::pair(0.09f, "12:05 AM"), {13.5f, " 1:30 PM"}, {12.0f, "12:00 PM"}}) {
        clock.Hour24 = hour;
        clock.SetClock();
        EXPECT_EQ(clock.UIClock->text + " " + clock.UIAMPM->text, shown);
    }
}

TEST_F(ClockTest, TheWeatherHoldsForThreeHoursAtLeast) {
    for (int i = 0; i < 2; ++i) {
        auto& cloud = NewObject().Add<RainCloud>();
        cloud.rain = cloud.Owner().Add<ParticleSystem>();
        clock.rainClouds.push_back(cloud);
    }
    int changes = 0;
    // A pass counts as an hour. With lastChange at -1, the first change may come at hour 2 at the
    // earliest, as 2 - -1 = 3.
    for (int hour = 0, lastChange = -1; hour < 500; ++hour) {
        const bool rained = clock.raining;
        clock.SetTime(12);
        if (clock.raining == rained) continue;
        EXPECT_GE(hour - std::exchange(lastChange, hour), 3);
        EXPECT_EQ(clock.currentRain.Get(), clock.rainClouds[0].Get());
        ++changes;
    }
    EXPECT_GT(changes, 20);
}

}  // namespace
}  // namespace mirelo
