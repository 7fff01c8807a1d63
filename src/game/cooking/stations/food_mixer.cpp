#include "game/cooking/stations/food_mixer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/food_collect.h"
#include "game/input_action.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/magic_poofer.h"
#include "game/player/parts/target_marker.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// Radians a second.
constexpr float kFastestSpin = 50;
constexpr float kSlowSpin = 0.333f;
constexpr float kStoppedSpin = 0.1f;
// Radians a second lost each second once the mixing is over: with the bowl gone the whisk stops within a moment rather
// than gliding on in nothing.
constexpr float kIdleBrake = 30;
constexpr float kWaitHintSeconds = 1.2f;
// Longer than a physics step, in which a press's push reaches the whisk.
constexpr float kPushLandsSeconds = 0.05f;
/// Pushes on a turning whisk after which the player is taken to have the rhythm, and the timing hint goes.
constexpr int kTaughtPushes = 3;

constexpr float kSideAngle = 0.1f;
constexpr float kKickStart = 2;
constexpr float kWeakestPush = 0.33f;
constexpr float kScoringDegrees = 60;
constexpr float kSpentWindowOpacity = 0.25f;
constexpr float kReadyMarkScale = 1.3f;
constexpr float kReadyPulsesPerSecond = 1.5f;
constexpr float kReadyPawScale = 1.45f;
constexpr float kPushedMarkScale = 1.7f;
constexpr float kPushFlashSeconds = 0.35f;
// A side tick lights as the paw passes it, and fades over about the way on to the next mark.
constexpr float kTickLitSeconds = 0.5f;
constexpr float kTickLitScale = 1.6f;
// A press that pushed nothing makes the paw shake its head, dulled, where the eye already is.
constexpr float kRefusedShakeSeconds = 0.4f;
constexpr float kRefusedShakeDegrees = 18;
constexpr float kRefusedShakesPerSecond = 7.5f;
constexpr Color kDulledPaw = Color::Hex(0x9c8fa8);
// The word by the dial stays as long as a half turn at a steady pace, so each press's word makes way for the next.
constexpr float kPressWordSeconds = 0.7f;
constexpr float kPressWordLeap = 1.4f;
constexpr float kStrokeWordSeconds = 0.6f;
constexpr float kStrokeWordRise = 40;  // canvas units, up from the hub as it fades

const char* WordsFor(FoodMixer::Refusal why) {
    switch (why) {
        case FoodMixer::Refusal::TooEarly: return "Whisk too early";
        case FoodMixer::Refusal::TooLate: return "Whisk too late";
        case FoodMixer::Refusal::Spent: return "Whisk spent";
        case FoodMixer::Refusal::None: break;
    }
    return nullptr;
}

/// Shows `word` for `seconds` from the game time `from`, fading as it goes; the share of that time gone while shown.
std::optional<float> FadeWord(UiText& word, float from, float seconds) {
    const float since = Time::Now() - from;
    const bool shown = from >= 0 && since < seconds;
    word.Owner().SetActive(shown);
    if (!shown) return std::nullopt;
    const float share = since / seconds;
    word.color.a = 1 - share * share;
    return share;
}

const FoodMixer* whisking = nullptr;
// A rhythm finger does not stop the moment the count is full: for about a beat after the mixing ends a press is still
// the whisk's, and spent on nothing, rather than falling to whatever button or jump now stands in its place.
constexpr float kHandOffSeconds = 1.2f;
float handOffUntil = -1;  // game time

void PointTo(const Component& thing, bool on) {
    if (auto* marker = thing.Owner().Get<TargetMarker>()) marker->SetEnabled(on);
}

}  // namespace

void FoodMixer::OnCreate() {
    mixer->maxAngularVelocity = kFastestSpin;
}

void FoodMixer::OnDisable() {
    if (whisking == this) whisking = nullptr;
}

const FoodMixer* FoodMixer::Whisking() {
    return whisking && (whisking->active || Time::Now() < handOffUntil) ? whisking : nullptr;
}

FoodCollect& FoodMixer::Collector() const {
    return *Ref(Owner().GetInChildren<FoodCollect>(Inactive::Include));
}

void FoodMixer::SetStep(FoodStep& newstep) {
    step = newstep;
    if (!Owner().ActiveSelf()) MireloGlobal::poofer()->PoofInRadius(Owner());
    PointTo(Collector(), true);
    bowlTrigger->SetEnabled(true);
}

void FoodMixer::SetTarget(SceneObject& target) {
    mixTarget = target;
    Collector().SetTarget(target);
}

void FoodMixer::AddBowl(SceneObject& target) {
    if (!mixTarget || !target.IsWithin(*mixTarget)) return;
    bowlTrigger->SetEnabled(false);
    mixTarget->Require<PickupObject>().TogglePickup(false);
    PointTo(Collector(), false);
    PointTo(*this, true);
}

void FoodMixer::StartMixing() {
    active = true;
    whisking = this;
    refusedAt = pressedAt = pushedAt = toldAt = strokeAt = rearmedAt = -1;
    refusal = Refusal::None;
    followedPushes = 0;
    canvas->Owner().SetActive(true);
    mixer->Owner().SetRotation({});
    PointTo(*this, false);
}

void FoodMixer::StopMixing() {
    if (active && whisking == this) handOffUntil = Time::Now() + kHandOffSeconds;
    active = false;
    canvas->Owner().SetActive(false);
}

void FoodMixer::StartPause() {
    StartMixing();
    MireloGlobal::player()->Pause();
}

void FoodMixer::StopUnpause() {
    StopMixing();
    MireloGlobal::player()->UnPause();
    Collector().ReleaseObject();
}

void FoodMixer::RestPos() {
    if (mixer->angularVelocity.y < kSlowSpin) mixer->angularVelocity = kUp * (past ? angle - 1 : 1 - angle);
}

// The batter's hold is taken over the whole step rather than at its start, so that a whisk flung fast slows smoothly
// instead of losing more than it has in one step.
void FoodMixer::OnPhysicsStep() {
    if (active) TakeFramesPress();
    const float speed = Length(mixer->angularVelocity);
    if (speed == 0) return;
    const float seconds = Time::Delta();
    if (!active) {
        mixer->angularVelocity *= std::max(speed - kIdleBrake * seconds, 0.0f) / speed;
        return;
    }
    const float dragged = speed / (1 + batterDrag * speed * seconds);
    const float churned = dragged / std::sqrt(1 + 2 * batterChurn * dragged * dragged * seconds);
    const float slowed = std::max(churned - friction * seconds, 0.0f);
    mixer->angularVelocity *= slowed / speed;
}

void FoodMixer::OnFrame() {
    if (!active || Time::Delta() == 0) return;
    TakeFramesPress();
    vel = mixer->angularVelocity;
    dial = Repeat(-YawOf(mixer->Owner().Forward()), 360);
    uiSpinner->SetLocalRotation(Euler(0, 0, dial));
    ShowReadyMarks();
    ShowPawReady();
    ShowWindows();
    ShowSideTicks();
    ShowHints();
    ShowPressWord();
    ShowStrokeWord();
}

// Before the physics step of the frame, where there is one, so that the push reaches the whisk in that step: the dial
// turns in the picture of the press or the next, not one or two after.
void FoodMixer::TakeFramesPress() {
    if (std::exchange(pressTakenFrame, Time::Frame()) == Time::Frame()) return;
    GetAngle();
    Rearm();
    CheckInput();
}

// A whisk at rest short of a side, run down or glided back to the mark it left, takes a press wherever it is: else one
// made just as it stopped would leave it spent and still for good. Either way round, so by its speed; not while a
// press's push has yet to reach it.
void FoodMixer::Rearm() {
    const bool resting =
        std::abs(mixer->angularVelocity.y) < kStoppedSpin && Time::Now() - pressedAt > kPushLandsSeconds;
    if (angle < kSideAngle && !std::exchange(atSide, true)) rearmedAt = Time::Now();
    if (angle >= kSideAngle) atSide = false;
    if (angle < kSideAngle || resting) pressed = false;
}

void FoodMixer::TellPress(float push, bool scored, Refusal why, bool started) {
    if (!pressWord || !step || !step->feedback) return;
    step->feedback->MixPressWord(*pressWord, push, scored, WordsFor(why), started);
    toldAt = Time::Now();
}

// The count on the card rises as the paw turns, pressed or not: midway between the marks, as it passes a side. So
// the dial shows each stroke it adds.
void FoodMixer::ShowStrokeWord() {
    if (!strokeWord) return;
    if (const auto share = FadeWord(*strokeWord, strokeAt, kStrokeWordSeconds))
        strokeWord->Box().anchoredPosition = {0, kStrokeWordRise * *share};
}

// It leaps as it comes and fades as it goes, as the grade's word over the kitchen does.
void FoodMixer::ShowPressWord() {
    if (!pressWord) return;
    if (const auto share = FadeWord(*pressWord, toldAt, kPressWordSeconds))
        pressWord->Owner().SetLocalScale(Lerp(kPressWordLeap, 1.0f, Clamp01(*share * 4)));
}

// One word at a time beside the dial: why the last press pushed nothing, or else, until the rhythm is taken up, how a
// press drives the paw.
void FoodMixer::ShowHints() {
    const bool refused = refusedAt >= 0 && Time::Now() - refusedAt < kWaitHintSeconds;
    if (waitHint) waitHint->alpha = refused ? 1 : 0;
    if (spentWords) spentWords->SetActive(refusal == Refusal::Spent);
    if (earlyWords) earlyWords->SetActive(refusal == Refusal::TooEarly);
    if (lateWords) lateWords->SetActive(refusal == Refusal::TooLate);
    if (timingHint) timingHint->alpha = !refused && followedPushes < kTaughtPushes ? 1 : 0;
}

void FoodMixer::GetAngle() {
    const float inHalfTurn = Repeat(dial, 180);
    angle = std::abs(inHalfTurn - 90) / 90;
    const bool wasPast = std::exchange(past, inHalfTurn > 90);
    if (wasPast == past) return;
    step->UpdateProgress(Ingredients::Water, progressSpeed);
    OnSpin.Raise();
    const float strokesBefore = std::floor(spins * progressSpeed);
    ++spins;
    if (std::floor(spins * progressSpeed) > strokesBefore) strokeAt = Time::Now();
}

float FoodMixer::PushWindowDegrees() {
    // Where the squared closeness to upright is the weakest push that counts.
    return 90 * (1 - std::sqrt(kWeakestPush));
}

float FoodMixer::ScoringWindowDegrees() {
    // Where the squared closeness to upright is the least grade.
    return 90 * (1 - std::sqrt(FeedbackPopup::LowestGrade()));
}

float FoodMixer::PushNow() const {
    const float aim = angle * angle;
    return vel.y < kStoppedSpin ? kKickStart : aim < kWeakestPush ? 0 : aim;
}

bool FoodMixer::PressWouldScore() const {
    return !pressed && step && step->totalProgress > 0 && std::abs(DeltaAngle(0, dial)) < kScoringDegrees &&
           PushNow() >= FeedbackPopup::LowestGrade();
}

FoodMixer::Refusal FoodMixer::RefusalNow() const {
    if (pressed) return Refusal::Spent;
    if (PushNow() > 0) return Refusal::None;
    // Degrees the dial stands above the nearer mark; it runs down as the whisk turns forwards.
    const float aboveMark = Repeat(dial + 90, 180) - 90;
    return aboveMark * vel.y > 0 ? Refusal::TooEarly : Refusal::TooLate;
}

bool FoodMixer::PushWouldLand() const {
    return !pressed && (std::abs(vel.y) < kStoppedSpin || angle * angle >= kWeakestPush);
}

// A still whisk waits for its first press with both marks beating; a turning one swells the mark the paw nears while a
// press there would push, so the rhythm can be seen before it is felt.
void FoodMixer::ShowReadyMarks() {
    const bool still = std::abs(vel.y) < kStoppedSpin;
    const bool nearTop = std::abs(DeltaAngle(0, dial)) < 90;
    const float beat = 0.5f + 0.5f * std::sin(Time::Now() * kReadyPulsesPerSecond * 2 * kPi);
    const auto swell = [&](SceneObject* mark, bool near) {
        if (!mark) return;
        const bool ready = PushWouldLand() && (still || near);
        mark->SetLocalScale(ready ? Lerp(1.0f, kReadyMarkScale, still ? beat : 1.0f) : 1.0f);
    };
    swell(upperMark, nearTop);
    swell(lowerMark, !nearTop);
    // A press that pushed makes its mark leap and settle, so that each one that counts is seen to.
    const float sincePush = Time::Now() - pushedAt;
    SceneObject* pushed = pushedAtTop ? upperMark.Get() : lowerMark.Get();
    if (pushed && pushedAt >= 0 && sincePush < kPushFlashSeconds)
        pushed->SetLocalScale(Lerp(kPushedMarkScale, 1.0f, sincePush / kPushFlashSeconds));
}

// The eye follows the paw, so the paw itself says when: it swells while a press would earn a word on the star, and
// shakes, dulled, just after one that pushed nothing.
void FoodMixer::ShowPawReady() {
    if (!paw) return;
    paw->SetLocalScale(PressWouldScore() ? kReadyPawScale : 1.0f);
    const float since = Time::Now() - refusedAt;
    const bool shaking = refusedAt >= 0 && since < kRefusedShakeSeconds;
    const float fade = shaking ? 1 - since / kRefusedShakeSeconds : 0;
    const float swing = std::sin(since * kRefusedShakesPerSecond * 2 * kPi);
    paw->SetLocalRotation(Euler(0, 0, kRefusedShakeDegrees * fade * swing));
    if (auto* picture = paw->Get<UiImage>()) picture->color = shaking ? kDulledPaw : kWhite;
}

// The paw, the marks and the windows stay solid whatever the press did, so the player never loses what they aim at;
// only the windows pale while this half turn's push is spent.
void FoodMixer::ShowWindows() {
    for (UiImage* window : {upperWindow.Get(), lowerWindow.Get(), scoringWindow.Get()})
        if (window) window->color.a = pressed ? kSpentWindowOpacity : 1;
}

// The paw passing a side ends its pass and takes a new press: the tick there lights, so the player sees when.
void FoodMixer::ShowSideTicks() {
    const float since = Time::Now() - rearmedAt;
    const float glow = rearmedAt >= 0 && since < kTickLitSeconds ? 1 - since / kTickLitSeconds : 0;
    for (UiImage* tick : sideTicks) {
        if (!tick) continue;
        tick->color = Lerp(tickColors.first, tickColors.second, glow);
        tick->Owner().SetLocalScale(Lerp(1.0f, kTickLitScale, glow));
    }
}

// A press between the marks, or a second one in the same half turn, pushes nothing; the word and the hint say why.
// A press made before the paw reaches a mark still spends that mark's push.
void FoodMixer::CheckInput() {
    if (!Use<Input>().Pressed(InputAction::Jump)) return;
    const Refusal why = RefusalNow();
    if (why == Refusal::Spent) {
        refusedAt = Time::Now();
        refusal = why;
        TellPress(0, false, why, false);
        return;
    }
    pressed = true;
    pressedAt = Time::Now();
    const bool turning = std::abs(vel.y) >= kStoppedSpin;
    lastHit = angle = PushNow();
    // The hint belongs to this press alone: one that pushes takes back what an earlier one said.
    refusedAt = lastHit == 0 ? Time::Now() : -1;
    refusal = why;
    if (lastHit > 0) {
        pushedAt = Time::Now();
        pushedAtTop = std::abs(DeltaAngle(0, dial)) < 90;
        if (turning) ++followedPushes;
    }
    mixer->AddTorque(spinSpeed * lastHit, forceMode);
    OnButton.Raise();
    const bool graded = step->totalProgress > 0 && std::abs(DeltaAngle(0, dial)) < kScoringDegrees;
    if (graded) step->feedback->Mix(lastHit, &mixer->Owner());
    TellPress(lastHit, graded && lastHit >= FeedbackPopup::LowestGrade(), why, !turning);
}

}  // namespace mirelo
