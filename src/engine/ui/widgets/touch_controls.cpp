/*
 * Turns presses and drags on on-screen controls into action values for `Input`. The button and the
 * stick set absolute values, so each writes zeros itself when its finger lifts or it is disabled,
 * and keeps a mark of being held (`heldAction`, `finger`) that makes a second release do nothing.
 * The pad instead adds relative steps from one finger's movement, or from the change of spread
 * between two fingers.
 */
#include "engine/ui/widgets/touch_controls.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace mirelo {
namespace {

void SetAxes(const std::string& horizontal, const std::string& vertical, Vec2 value) {
    Use<Input>().SetActionValue(horizontal, value.x);
    Use<Input>().SetActionValue(vertical, value.y);
}

// In canvas units: at a scale of 2, a finger 60 pixels from its press has travelled 30.
Vec2 Travel(const UiElement& element, const UiPointer& pointer) {
    return (pointer.position - pointer.pressPosition) / element.Box().GetCanvas()->Scale();
}

}  // namespace

UiActionButton::UiActionButton(std::string action) : action(std::move(action)) {
    navigation = Navigation::None;
    OnPointerDown.Wire(*this, [this] {
        // The name is copied, so that Release zeroes the action that was pressed even if `action`
        // has changed since.
        if (IsInteractable()) Use<Input>().SetActionValue(heldAction = this->action, value);
    });
    OnDrag.Wire(*this, &UiActionButton::Drag);
    OnPointerUp.Wire(*this, &UiActionButton::Release);
}

void UiActionButton::Drag(const UiPointer& pointer) {
    if (heldAction.empty() || dragHorizontal.empty()) return;
    // 55 units give half an axis; past 110 the length, not each axis, is held at 1.
    SetAxes(dragHorizontal, dragVertical, ClampLength(Travel(*this, pointer) / kDragRadius, 1));
}

void UiActionButton::Release() {
    if (heldAction.empty()) return;
    Use<Input>().SetActionValue(std::exchange(heldAction, {}), 0);
    if (!dragHorizontal.empty()) SetAxes(dragHorizontal, dragVertical, {});
}

UiStick::UiStick(std::string horizontal, std::string vertical)
    : horizontal(std::move(horizontal)), vertical(std::move(vertical)) {
    OnPointerDown.Wire(*this, &UiStick::Begin);
    OnDrag.Wire(*this, [this](const UiPointer& pointer) {
        if (finger == pointer.id) Push(ClampLength(Travel(*this, pointer), radius));
    });
    OnPointerUp.Wire(*this, [this](const UiPointer& pointer) {
        if (finger == pointer.id) Release();
    });
}

void UiStick::Begin(const UiPointer& pointer) {
    // A second finger is ignored until the first lifts.
    if (finger) return;
    finger = pointer.id;
    if (base) base->screenPosition = pointer.position;
}

void UiStick::Push(Vec2 push) {
    SetAxes(horizontal, vertical, push / radius);
    if (knob) knob->shift = push;
}

void UiStick::Release() {
    if (!std::exchange(finger, std::nullopt)) return;
    Push({});
    if (base) base->screenPosition.reset();
}

UiDragPad::UiDragPad(std::string horizontal, std::string vertical, std::string pinch)
    : horizontal(std::move(horizontal)), vertical(std::move(vertical)), pinch(std::move(pinch)) {
    OnPointerDown.Wire(*this, [this](const UiPointer& pointer) { fingers[pointer.id] = pointer.position; });
    OnDrag.Wire(*this, &UiDragPad::Drag);
    OnPointerUp.Wire(*this, [this](const UiPointer& pointer) { fingers.erase(pointer.id); });
}

// Whole notches go out and the rest is kept: 70 units at 0.02 make 1.4, so 1 now and 0.4 towards
// the next. trunc rounds towards zero, so closing fingers work alike.
void UiDragPad::Pinch(float units) {
    pinched += units * pinchScale;
    const float notches = std::trunc(pinched);
    pinched -= notches;
    if (notches != 0) Use<Input>().AddActionDelta(pinch, notches);
}

void UiDragPad::Drag(const UiPointer& pointer) {
    const float scale = Box().GetCanvas()->Scale();
    const auto spread = [this] { return Distance(fingers.begin()->second, fingers.rbegin()->second); };
    // A drag whose press was not seen gets an entry here, since spread() needs a non-empty map.
    fingers.try_emplace(pointer.id, pointer.position);
    const float before = spread();
    fingers[pointer.id] = pointer.position;
    Input& input = Use<Input>();
    if (fingers.size() > 1) return Pinch((spread() - before) / scale);
    input.AddActionDelta(horizontal, pointer.delta.x / scale * dragScale.x);
    input.AddActionDelta(vertical, pointer.delta.y / scale * dragScale.y);
}

}  // namespace mirelo
