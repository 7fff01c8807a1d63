#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class FoodStep;
class RecipeManager;
class UiImage;
class UiSlider;

/// The bar that shows a run's time against its goals, and greys a star as each goal is passed.
class CookingTimer : public Component {
public:
    void StartTimer();
    void StopTimer() { ShowTimer(false); }

    void OnFrame() override;

    Ref<RecipeManager> manager;
    Ref<UiSlider> timeBar, goldBar, silverBar;
    Ref<UiImage> starGold, starSilver, starBronze;  ///< anchored at the bar's left end
    Color greyOut;
    Ref<SceneObject> normalTimer;  ///< shown in its place
    /// A stopwatch beside the bar, so that it reads as time: its face fills as the hand goes round, once a run.
    Ref<SceneObject> stopwatch;
    Ref<UiImage> stopwatchSweep;
    Ref<SceneObject> stopwatchHand;
    float time = 0;

private:
    void ShowTimer(bool shown);
    void LoseStar(UiImage& star, UiSlider& zone) const;
    void TurnStopwatch(float share) const;

    float maxTime = 1;
    bool pastGold = false;
    bool pastSilver = false;
    std::vector<Ref<FoodStep>> steps;
};

}  // namespace mirelo
