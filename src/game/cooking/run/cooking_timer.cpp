/*
 * Measures a run against the recipe's gold and silver goals. StartTimer needs the manager's scene
 * and recipe already set, since it gathers the steps and lays out the bar from them. While a game
 * is played, OnFrame takes the time from those steps, greys lost stars and moves the bar and
 * stopwatch.
 */
#include "game/cooking/run/cooking_timer.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/slider.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_root.h"

namespace mirelo {
namespace {

constexpr float kLengthInSilverGoals = 1.1f;

}  // namespace

void CookingTimer::StartTimer() {
    // Inactive steps are gathered too, so one switched on later is already in the list.
    const auto found = manager->currentScene->Owner().GetAllInChildren<FoodStep>(Inactive::Include);
    steps = {found.begin(), found.end()};
    time = 0;
    pastGold = pastSilver = false;
    starGold->color = starSilver->color = kWhite;
    goldBar->Owner().SetActive(true);
    silverBar->Owner().SetActive(true);

    const Vec2 goals = manager->currentRecipe->timeGoals;
    maxTime = goals.y * kLengthInSilverGoals;
    // Goals of 20 and 40 seconds give a maxTime of 44. On a bar 440 wide the zones then end at 200
    // and 400, and the stars stand mid-zone at 100, 300 and 420.
    const Vec2 marks = goals / maxTime;
    const float width = timeBar->Box().sizeDelta.x;
    goldBar->SetValue(marks.x);
    silverBar->SetValue(marks.y);
    starGold->Box().anchoredPosition = {width * marks.x / 2, 0};
    starSilver->Box().anchoredPosition = {width * (marks.x + marks.y) / 2, 0};
    starBronze->Box().anchoredPosition = {width * (marks.y + 1) / 2, 0};
    TurnStopwatch(0);
    ShowTimer(manager->currentRecipe->name != kEnduranceRecipe);
}

void CookingTimer::ShowTimer(bool shown) {
    Owner().SetActive(shown);
    if (stopwatch) stopwatch->SetActive(shown);
    if (normalTimer) normalTimer->SetActive(!shown);
}

void CookingTimer::OnFrame() {
    if (!manager->playingGame) return;
    // Without a step, or in one that excludes time, the last value stands.
    if (manager->currentStep && !manager->currentStep->excludeTime) {
        time = CookedSeconds(steps);
    }
    const Vec2 goals = manager->currentRecipe->timeGoals;
    if (!pastGold && time > goals.x) {
        pastGold = true;
        // One star goes per frame; if both goals pass at once, silver follows next frame.
        LoseStar(*starGold, *goldBar);
    } else if (!pastSilver && time > goals.y) {
        pastSilver = true;
        LoseStar(*starSilver, *silverBar);
    }
    timeBar->SetValue(time / maxTime);
    TurnStopwatch(time / maxTime);
}

void CookingTimer::TurnStopwatch(float share) const {
    // Past maxTime the hand stops after one full turn.
    share = Clamp01(share);
    if (stopwatchSweep) stopwatchSweep->fillAmount = share;
    // Clockwise, as a clock's hand goes.
    if (stopwatchHand) stopwatchHand->SetLocalRotation(Euler(0, 0, -share * 360));
}

void CookingTimer::LoseStar(UiImage& star, UiSlider& zone) const {
    star.color = greyOut;
    zone.Owner().SetActive(false);
}

}  // namespace mirelo
