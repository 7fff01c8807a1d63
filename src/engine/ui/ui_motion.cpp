/*
 * Moves controls a little each frame: a timed pop-in, a spring for focus and presses, and a
 * sliding switch. Each keeps its own progress and writes the result to its object's scale, swell
 * or position.
 */
#include "engine/ui/ui_motion.h"

namespace mirelo {
namespace {

// A spring that overshoots once, stepped each frame.
constexpr float kStiffness = 0.22f;
constexpr float kDamping = 0.68f;
constexpr float kAtRest = 0.002f;
constexpr float kPopOvershoot = 2.2f;
constexpr float kSwitchSeconds = 0.1f;
constexpr float kAnnounceAt = 0.1f;  // past the first frame, so that what is hidden again at once makes no sound

// Runs from 0 to 1 but passes 1 on the way: at 0.5 it gives 1.15, so a scale from 0.88 is by then
// about 1.018.
float EaseOutBack(float t) {
    return 1 + (t - 1) * (t - 1) * ((kPopOvershoot + 1) * (t - 1) + kPopOvershoot);
}

}  // namespace

void UiPopIn::OnEnable() {
    progress = 0;
    // Applies the small scale at once rather than a frame later.
    OnFrame();
}

void UiPopIn::OnFrame() {
    if (progress == 1) return;
    const bool wasEarly = progress < kAnnounceAt;
    progress = Clamp01(progress + Time::RealDelta() / seconds);
    Owner().SetLocalScale(LerpUnclamped(fromScale, 1, EaseOutBack(progress)));
    Owner().Require<CanvasGroup>().alpha = Clamp01(progress * 2.5f);
    if (wasEarly && progress >= kAnnounceAt) OnShown.Raise();
}

void UiBounce::OnFrame() {
    const auto& control = Owner().Require<Selectable>();
    using State = Selectable::State;
    const State state = control.CurrentState();
    const bool lit = state == State::Highlighted || (state == State::Selected && swellsWhenSelected);
    const float goal = state == State::Pressed ? -0.6f : lit ? 1 : 0;
    if (amount == goal && speed == 0) return;
    speed = (speed + (goal - amount) * kStiffness) * kDamping;
    amount += speed;
    // Settles exactly on the goal, so that the early return above can skip the frames after it.
    if (std::abs(goal - amount) < kAtRest && std::abs(speed) < kAtRest) amount = goal, speed = 0;
    // Adds `swell` units at each end, but to a narrow control at most a tenth at full swell: 14 /
    // 140 for a swell of 7.
    control.Box().swell = 1 + amount * 2 * swell / std::max(control.Box().Size().x, 20 * swell);
}

void UiBounce::OnDisable() {
    amount = speed = 0;
    if (auto* box = Owner().Get<UiRect>()) box->swell = 1;
}

void UiSwitch::OnFrame() {
    const float goal = toggle->IsOn();
    // Without a position yet it starts at the goal, so a switch just shown does not slide.
    position = MoveTowards(position.value_or(goal), goal, Time::RealDelta() / kSwitchSeconds);
}

void UiSwitch::Arrange() {
    const float shown = position.value_or(toggle->IsOn());
    track->color = Lerp(offColor, onColor, shown);
    knob->anchoredPosition.x = (shown - 0.5f) * (Box().Size().x - Box().Size().y);
}

}  // namespace mirelo
