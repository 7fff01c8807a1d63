#pragma once

#include <deque>
#include <string>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace mirelo {

class FoodPogo;
class FoodStep;
class UIControl;
class UiRect;
class UiSlider;
class UiText;

/// A small test of skill within a step: hold a value in a band, press in rhythm, or spin the stick.
class FoodQTE : public Component {
public:
    void Initiate();
    void Activate();
    void StartQTE();
    void StartRange();
    void StartTiming();
    void StartSpin();
    void SetRange(float newrange) { currentRange = newrange; }
    void FinishQTE();
    void FinishRange() { FinishQTE(); }
    void FinishTiming();
    void FinishSpin() { FinishQTE(); }
    bool InRange() const;

    void OnCreate() override;
    void OnFrame() override;

    Ref<FoodStep> step;
    Ref<UIControl> control;
    Ref<UiSlider> meter;
    float delayFinish = 0;  ///< seconds
    std::string buttonName;
    std::string buttonLabel, progressName, rangeName;  ///< text fields
    Ref<UiText> progressLabel, rangeLabel;

    bool stayRange = false;
    Ref<UiSlider> rangeMeter1, rangeMeter2, rangeMeter3;  ///< the band's top, its bottom, and the value
    float rangeTime = 3;                                  ///< seconds to spend in the band
    float riseRate = 0, fallRate = 0;                     ///< a second
    float rangeMid = 0.75f;
    float range = 0.25f;
    /// The prompt's label while the value has fallen below the band with time still owed: the bar waits there, and
    /// a nearly full bar would otherwise read as done.
    std::string belowRangeLabel;

    bool timing = false;
    Ref<FoodPogo> pogo;
    float timingFrequency = 2;  ///< seconds a beat
    int timingGoal = 10;
    Curve timingFalloff;  ///< the quality of a press, over the beat
    float timingSwing = 1;
    Ref<UiRect> timingButton;
    Ref<SceneObject> timingTarget;
    float timingFreeze = 0.2f;  ///< seconds

    bool spin = false;
    float spinGoal = 10;
    float spinSpeed = 1, kbSpinSpeed = 1;
    float spinValidAngleLimit = 30;  ///< degrees a second
    float spinUp = 1, kbSpinUp = 1, kbSpinDown = 1;
    Ref<SceneObject> kb_R, kb_L;

    Event<> OnFirst, OnButton, OnSpin, OnFinish, OnDelayFinish;

    float progress = 0;
    bool playing = false;
    bool active = false;
    bool finished = false;
    float currentRange = 0;
    float timeInRange = 0;
    float playback = 0;  ///< beats since the last counted press
    int timingCount = 0;
    float spinProgress = 0;
    int spinCount = 0;
    float spinning = 0;  ///< how briskly, 0 to 1
    bool clockwise = true;

private:
    void BindPrompt();
    void ShowProgress(float value);
    void PlayRange();
    void ShowRangeLabel();
    void PlayTiming();
    void CountBeat();
    void PlaySpin();
    bool KeysAlternate(Vec2 stick);
    bool StickTurns(Vec2 stick);
    float RecentTurnRate(float degrees);

    bool firstPressed = false;
    bool belowRangeShown = false;
    bool freeze = false;
    RoutineHandle hitStop;
    bool kbRight = false;
    Vec2 lastJoyStickInput;
    int validSpinCheckCounter = 0;
    struct StickTurn {
        float seconds, degrees;
    };
    std::deque<StickTurn> recentTurns;  ///< the stick's last few frames, newest last
};

}  // namespace mirelo
