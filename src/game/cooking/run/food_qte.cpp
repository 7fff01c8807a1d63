/*
 * Runs a small test, which is holding a value in a band, pressing on a beat or spinning a stick,
 * and tells the step when it is done. Activate shows an empty meter and the prompt; StartQTE
 * resets the chosen test and sets playing, and from then on OnFrame advances it. The tests report
 * their share done through progress and the meter and end in FinishQTE, which stops play at once
 * but has the step check its progress only after delayFinish.
 */
#include "game/cooking/run/food_qte.h"

#include <cmath>

#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/slider.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/food_pogo.h"
#include "game/input_action.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kLatestScoringBeat = 1.5f;  // a press later than this is not graded, only told of
constexpr float kSpinStep = 0.016f;         // a frame, whatever its length
constexpr float kKeyThreshold = 0.01f;
constexpr float kFirstSpinProgress = 0.1f;
constexpr int kFramesPerTurn = 13;
// A pad may send its stick less often than the screen draws, leaving frames with no new reading in the middle of a
// steady circle: the stick's speed is taken over this long, so such a frame does not count as the stick standing still.
constexpr float kStickSpeedSpan = 0.1f;  // seconds

void ShowCaption(UiText* label, const std::string& field) {
    // With no field the label is not touched, so it may be null then.
    if (field.empty()) return;
    label->text = Translate(field);
    label->Owner().SetActive(true);
}

}  // namespace

void FoodQTE::OnCreate() {
    Initiate();
    Use<Localization>().OnLanguageChanged.Listen(*this, [this] {
        if (!playing) return;
        ShowCaption(progressLabel, progressName);
        ShowCaption(rangeLabel, rangeName);
    });
    if (!timing) return;
    meter->Box().Sized(160, 40).anchoredPosition = {0, -175};
    if (!progressLabel) return;
    progressLabel->fontSize = 30;
    progressLabel->Box().anchoredPosition = {-145, 0};
}

void FoodQTE::Initiate() {
    if (pogo) pogo->qte = this;
}

void FoodQTE::Activate() {
    meter->Owner().SetActive(true);
    meter->SetValue(0);
    active = true;
    BindPrompt();
}

void FoodQTE::BindPrompt() {
    // The flag has to agree with the label set below, since ShowRangeLabel changes the label only
    // when the flag would change.
    belowRangeShown = false;
    control->SetAction(buttonName);
    control->SetLabel(buttonLabel, true);
}

void FoodQTE::StartQTE() {
    Owner().SetActive(true);
    if (stayRange) StartRange();
    if (timing) StartTiming();
    if (spin) StartSpin();
    playing = true;
    BindPrompt();
    ShowCaption(progressLabel, progressName);
    ShowCaption(rangeLabel, rangeName);
}

void FoodQTE::OnFrame() {
    // The pause menu's buttons are not part of the game.
    if (Time::Delta() == 0 || Time::Scale() == 0) return;
    if (playing && stayRange) PlayRange();
    // playing is read again because the test before may just have finished.
    if (playing && timing) PlayTiming();
    if (playing && spin) PlaySpin();
}

void FoodQTE::ShowProgress(float value) {
    progress = value;
    meter->SetValue(value);
}

void FoodQTE::FinishQTE() {
    playing = active = false;
    // Set before the delay, so a hint's report in the meantime can already complete the step.
    finished = true;
    OnFinish.Raise();
    // On the step, whose object outlasts whatever hides this one.
    step->After(delayFinish, [self = Ref<FoodQTE>(this)] {
        self->step->CheckProgress();
        self->OnDelayFinish.Raise();
    });
}

// Staying in a band

void FoodQTE::StartRange() {
    currentRange = timeInRange = 0;
    // With the default middle 0.75 and width 0.25 the band runs from 0.625 to 0.875.
    rangeMeter1->SetValue(rangeMid + range / 2);
    rangeMeter2->SetValue(rangeMid - range / 2);
    rangeMeter3->SetValue(0);
    for (UiSlider* bar : {rangeMeter1, rangeMeter2, rangeMeter3}) bar->Owner().SetActive(true);
}

void FoodQTE::PlayRange() {
    if (Use<Input>().Held(buttonName)) {
        currentRange += riseRate * Time::Delta();
    } else if (currentRange > 0) {
        // The fall stops once the value is no longer above 0, so it can rest below 0 by less than
        // one frame's fall.
        currentRange -= fallRate * Time::Delta();
    }
    if (currentRange > rangeMid + range / 2) {
        // Repeated each frame above the band. No time is gained there, but the time already spent
        // in the band is kept.
        step->Burned();
    } else if (InRange()) {
        // OnFrame lets no zero delta through, so timeInRange is 0 only until the first frame in
        // the band has been added.
        if (timeInRange == 0) OnFirst.Raise();
        timeInRange += Time::Delta();
    }
    rangeMeter3->SetValue(currentRange);
    ShowProgress(timeInRange / rangeTime);
    if (timeInRange >= rangeTime) return FinishQTE();
    ShowRangeLabel();
}

bool FoodQTE::InRange() const {
    return currentRange >= rangeMid - range / 2 && currentRange <= rangeMid + range / 2;
}

void FoodQTE::ShowRangeLabel() {
    const bool below = !belowRangeLabel.empty() && timeInRange > 0 && currentRange < rangeMid - range / 2;
    if (below == belowRangeShown) return;
    belowRangeShown = below;
    control->SetLabel(below ? belowRangeLabel : buttonLabel, true);
}

// Pressing in rhythm

void FoodQTE::StartTiming() {
    // With a pogo the number of its targets replaces the goal that was set.
    if (pogo) timingGoal = static_cast<int>(pogo->targets.size());
    // A freeze still pending from an earlier run would otherwise end one in this run.
    hitStop.Stop();
    freeze = firstPressed = false;
    playback = 0;
    timingCount = 0;
    timingTarget->SetActive(true);
    timingButton->anchoredPosition = {};
}

void FoodQTE::PlayTiming() {
    const bool pressed = Use<Input>().Pressed(buttonName);
    if (!firstPressed) {
        // The first press only starts the clock; it is neither graded nor counted.
        if (!(firstPressed = pressed)) return;
        OnFirst.Raise();
        if (pogo) pogo->StartJumping();
        return;
    }
    // The clock runs on during the freeze, so beats are measured from the last press. At 2 seconds
    // a beat, a freeze of 0.2 seconds ends with playback near 0.1.
    playback += Time::Delta() / timingFrequency;
    if (freeze) return;
    if (pressed) CountBeat();
    timingButton->anchoredPosition = {0, (pogo ? pogo->jumpProgress : 0) * timingSwing};
    // Also runs in the frame of the last press, and fills the meter, as FinishTiming sets only
    // progress.
    ShowProgress(static_cast<float>(timingCount) / timingGoal);
}

void FoodQTE::CountBeat() {
    if (playback < kLatestScoringBeat)
        step->feedback->Pogo(timingFalloff.Evaluate(playback));
    else
        step->feedback->ShowMiss();
    freeze = true;
    // A late press loses its grade but still counts towards the goal.
    ++timingCount;
    OnButton.Raise();
    if (pogo) pogo->Continue();
    if (timingCount >= timingGoal) return FinishTiming();
    playback = 0;
    hitStop = After(timingFreeze, [this] { freeze = false; });
}

void FoodQTE::FinishTiming() {
    progress = static_cast<float>(timingCount) / timingGoal;
    FinishQTE();
}

// Spinning

void FoodQTE::StartSpin() {
    spinning = spinProgress = 0;
    spinCount = 0;
    recentTurns.clear();
}

void FoodQTE::PlaySpin() {
    const Input& input = Use<Input>();
    const Vec2 stick{input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical)};
    const bool keyboard = MireloGlobal::controlHUD() && MireloGlobal::controlHUD()->keyboard;
    const bool turning = keyboard ? KeysAlternate(stick) : StickTurns(stick);
    const float gain = !keyboard ? spinUp : turning ? kbSpinUp : kbSpinDown;
    // At a gain of 1, 63 turning frames bring this from 0 to 1. A stick loses speed at the rate it
    // gains it; keys have a rate of their own for each.
    spinning = Clamp01(spinning + (turning ? gain : -gain) * kSpinStep);
    if (turning) OnSpin.Raise();
    // Stored only after StickTurns has compared the new reading with the old one.
    lastJoyStickInput = stick;

    control->Owner().SetActive(!keyboard);
    // While kbRight is set KeysAlternate waits for a negative x, so the two prompts must follow
    // the same flag.
    kb_L->SetActive(keyboard && kbRight);
    kb_R->SetActive(keyboard && !kbRight);

    const float before = spinProgress;
    spinProgress += spinning * (keyboard ? kbSpinSpeed : spinSpeed) * Time::Delta();
    ShowProgress(Clamp01(spinProgress / spinGoal));
    // Comparing the values before and after picks out the frame that crosses 0.1.
    if (before < kFirstSpinProgress && spinProgress >= kFirstSpinProgress) OnFirst.Raise();
    if (progress >= 1) FinishQTE();
}

bool FoodQTE::KeysAlternate(Vec2 stick) {
    const bool expected = kbRight ? stick.x < -kKeyThreshold : stick.x > kKeyThreshold;
    // Each press gives one turning frame. A key held down is no longer the expected one in the
    // next frame, so holding it slows the spin.
    if (expected) kbRight = !kbRight;
    return expected;
}

bool FoodQTE::StickTurns(Vec2 stick) {
    const Vec2 last = lastJoyStickInput;
    const bool bothTilted = last != Vec2(0) && stick != Vec2(0);
    // The signed angle from the last reading to this one: (1, 0) then (0, 1) gives 90, the reverse
    // -90. A centred stick has no direction and counts as no turn.
    const float turn = bothTilted ? Degrees(std::atan2(last.x * stick.y - last.y * stick.x, glm::dot(last, stick))) : 0;
    if (RecentTurnRate(turn) < spinValidAngleLimit) return validSpinCheckCounter = 0, false;
    if (turn != 0) clockwise = turn > 0;
    // Counts unbroken runs of 13 turning frames, not the angle covered; a slow moment starts the
    // run again.
    if (++validSpinCheckCounter == kFramesPerTurn) validSpinCheckCounter = 0, ++spinCount;
    return true;
}

/// Degrees a second that the stick turned over the last moments, this frame's turn included.
float FoodQTE::RecentTurnRate(float degrees) {
    recentTurns.push_back({Time::Delta(), std::abs(degrees)});
    float seconds = 0, turned = 0;
    for (const StickTurn& frame : recentTurns) seconds += frame.seconds, turned += frame.degrees;
    // Old frames go only while the rest still cover the span. At 0.016 seconds a frame, seven
    // stay: they make 0.112, and six would make 0.096. The newest frame is never dropped, so the
    // division below has a time to divide by.
    while (seconds - recentTurns.front().seconds >= kStickSpeedSpan) {
        seconds -= recentTurns.front().seconds;
        turned -= recentTurns.front().degrees;
        recentTurns.pop_front();
    }
    return turned / seconds;
}

}  // namespace mirelo
