#include "play/driver/touch.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/widgets/touch_controls.h"
#include "engine/window/screen.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

using Axes = std::map<std::string, float>;

constexpr float kControlWaitSeconds = 1;
constexpr float kDragPerFrame = 10;  // canvas units at full axis
constexpr float kPinchPerFrame = 3;
constexpr float kPinchStartGap = 200;

// Finger 0 is the one that chooses things.
enum Finger { kWakeFinger = 1, kDragFinger, kPinchFinger, kOtherPinchFinger, kFirstNamedFinger };

/// Each action has a finger of its own.
int FingerOf(const std::string& action) {
    unsigned sum = 0;
    for (const char letter : action) sum = (sum * 31 + letter) % 1'000'003;
    return kFirstNamedFinger + static_cast<int>(sum);
}

float PixelsPerUnit(const UiElement& element) {
    return element.Box().GetCanvas()->Scale();
}

std::optional<Vec2> ButtonPoint(const std::string& action, float sign) {
    for (const UiActionButton* button : OnScreen<UiActionButton>()) {
        if (button->action != action || button->value * sign <= 0 || !button->IsInteractable()) continue;
        if (const auto point = FreePoint(*button)) return point;
    }
    return {};
}

/// A finger that comes down in the frame it was lifted reaches the game a frame late.
bool Arrived(int finger) {
    return std::ranges::any_of(Use<Input>().Pointers(),
                               [finger](const Pointer& pointer) { return pointer.id == finger && pointer.held; });
}

void PushStick(Hands& hands, const UiStick& stick, Vec2 push) {
    const int finger = FingerOf(stick.horizontal + stick.vertical);
    if (push == Vec2(0) || (hands.Touching(finger) && Arrived(finger) && !stick.Held())) return hands.Lift(finger);
    if (hands.Touching(finger)) {
        const Vec2 place = stick.base->ScreenPosition() + ClampLength(push, 1) * stick.radius * PixelsPerUnit(stick);
        if (place != hands.FingerPosition(finger)) hands.Touch(finger, place);
    } else if (const auto point = FreePoint(stick)) {
        hands.Touch(finger, *point);
    }
}

/// Keeps a finger moving over the pad, and starts it again from `offset` off the middle when it runs out of room. A
/// pinch's fingers come down where both meet the pad: one on a prompt floating over the world would press it.
void Stroke(Hands& hands, const UiDragPad& pad, int finger, Vec2 offset, Vec2 step) {
    if (!hands.Touching(finger)) {
        const auto point = step != Vec2(0) ? FreePoint(pad, offset) : std::nullopt;
        if (point) hands.Touch(finger, *point + offset);
        return;
    }
    if (!Arrived(finger) && step != Vec2(0)) return;
    const Vec2 next = hands.FingerPosition(finger) + step * PixelsPerUnit(pad);
    step != Vec2(0) && pad.Held() && pad.Box().ScreenRect().Contains(next) ? hands.Touch(finger, next)
                                                                           : hands.Lift(finger);
}

void DragAndPinch(Hands& hands, const UiDragPad& pad, Vec2 drag, float pinch) {
    // The finger goes whichever way moves the axes as asked.
    const Vec2 along(Sign(pad.dragScale.x), Sign(pad.dragScale.y));
    Stroke(hands, pad, kDragFinger, {}, pinch == 0 ? drag * along * kDragPerFrame : Vec2(0));
    const Vec2 gap(kPinchStartGap * PixelsPerUnit(pad), 0), step(pinch * kPinchPerFrame, 0);
    const bool together = hands.Touching(kPinchFinger) == hands.Touching(kOtherPinchFinger);
    const bool met = together && hands.Touching(kPinchFinger) &&
                     hands.FingerPosition(kPinchFinger).x - hands.FingerPosition(kOtherPinchFinger).x < gap.x / 4;
    Stroke(hands, pad, kPinchFinger, gap, together && !met ? step : Vec2(0));
    Stroke(hands, pad, kOtherPinchFinger, -gap, together && !met ? -step : Vec2(0));
}

/// The finger that holds such a button slides off its middle.
void SlideOnButton(Hands& hands, const UiActionButton& button, Vec2 push) {
    const int finger = FingerOf(button.action);
    if (!hands.Touching(finger) || !button.Held()) return;
    const Vec2 place = button.Box().ScreenPosition() + push * UiActionButton::kDragRadius * PixelsPerUnit(button);
    if (place != hands.FingerPosition(finger)) hands.Touch(finger, place);
}

/// For an axis that is offered as a button for each end.
void HoldEndButton(Hands& hands, const std::string& action, float value) {
    for (const float end : {1.0f, -1.0f}) {
        const int finger = FingerOf(action + (end > 0 ? "+" : "-"));
        if (value * end < 0.5f) {
            hands.Lift(finger);
        } else if (const auto point = hands.Touching(finger) ? std::nullopt : ButtonPoint(action, end)) {
            hands.Touch(finger, *point);
        }
    }
}

}  // namespace

std::optional<Vec2> FreePoint(const UiPointerArea& area, Vec2 spread) {
    const Rect seen = Overlap(area.Box().UnmaskedScreenRect(), {{}, Use<Screen>().size});
    const auto meets = [&](Vec2 point) { return Use<UiSystem>().AreaAt(point) == &area; };
    for (const float y : {0.5f, 0.75f, 0.25f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.08f}) {
            const Vec2 point = seen.min + seen.size * Vec2(x, y);
            if (meets(point + spread) && meets(point - spread)) return point;
        }
    }
    return {};
}

void HoldByTouch(Play& play, const std::string& action, bool down) {
    if (!down) return play.hands.Lift(FingerOf(action));
    if (play.hands.Touching(FingerOf(action))) return;
    if (!play.RunUntil([&action] { return ButtonPoint(action, 1).has_value(); }, kControlWaitSeconds))
        throw std::runtime_error("no on-screen control shows for " + action);
    play.hands.Touch(FingerOf(action), *ButtonPoint(action, 1));
    // The finger reaches the button in this frame, and the action in the next, as a key would.
    play.RunFrames();
}

void SteerByTouch(Play& play, const Axes& axes) {
    Hands& hands = play.hands;
    // The game shows its touch controls only once the screen has been touched.
    if (Use<Input>().LastDevice() != Device::Touch) return hands.Touch(kWakeFinger, Vec2(1)), hands.Lift(kWakeFinger);
    if (axes.empty()) return;

    Axes unserved = axes;
    const auto take = [&unserved](const std::string& action) {
        const auto entry = unserved.extract(action);
        return entry ? entry.mapped() : 0.0f;
    };
    for (const UiActionButton* button : OnScreen<UiActionButton>()) {
        if (!button->dragHorizontal.empty() && button->Held())
            SlideOnButton(hands, *button, {take(button->dragHorizontal), take(button->dragVertical)});
    }
    std::set<std::string> sticks;
    for (const UiStick* stick : OnScreen<UiStick>()) {
        if ((stick->Held() || FreePoint(*stick)) && sticks.insert(stick->horizontal).second)
            PushStick(hands, *stick, {take(stick->horizontal), take(stick->vertical)});
    }
    for (const UiDragPad* pad : OnScreen<UiDragPad>()) {
        if (!pad->Held() && !FreePoint(*pad)) continue;
        DragAndPinch(hands, *pad, {take(pad->horizontal), take(pad->vertical)}, take(pad->pinch));
        break;
    }
    for (const auto& [action, value] : unserved) HoldEndButton(hands, action, value);
}

}  // namespace mirelo
