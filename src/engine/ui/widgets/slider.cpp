/*
 * Maps a pointer's place along the track, or a left or right press, to a value between two limits.
 * Both ways end in SetValue, which raises the event only for a real change, and Arrange then
 * places the fill and handle from the value.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/ui/canvas.h"

namespace mirelo {
namespace {

constexpr float kGrabMargin = 40;  // canvas units beside the track

}  // namespace

UiSlider::UiSlider() {
    OnPointerDown.Wire(*this, &UiSlider::Grab);
    OnDrag.Wire(*this, &UiSlider::Follow);
}

void UiSlider::SetValueSilently(float next) {
    // Infinities and NaN leave the value as it was. Clamping follows rounding, so the limits hold
    // even when they are not whole.
    if (std::isfinite(next)) value = Clamp(wholeNumbers ? Round(next) : next, minValue, maxValue);
}

void UiSlider::SetValue(float next) {
    const float before = value;
    SetValueSilently(next);
    if (value != before) OnChange.Raise(value);
}

bool UiSlider::Move(UiDirection direction) {
    if (direction != UiDirection::Left && direction != UiDirection::Right) return false;
    // Steps count from the minimum, so a dragged value returns to the grid: with steps of 0.05,
    // 0.52 rounds to step 10 and goes right to 0.55.
    const float stepsTaken = Round((value - minValue) / Step()) + (direction == UiDirection::Right ? 1 : -1);
    if (IsInteractable()) SetValue(minValue + stepsTaken * Step());
    return true;
}

void UiSlider::Grab(const UiPointer& pointer) {
    const float x = track->ScreenToLocal(pointer.position).x;
    // A press too far beside the track starts no drag, and this holds until the next press.
    grabbed = IsInteractable() && x > -kGrabMargin && x < track->Size().x + kGrabMargin;
    Follow(pointer);
}

void UiSlider::Follow(const UiPointer& pointer) {
    if (grabbed)
        SetValue(Lerp(minValue, maxValue, InverseLerp(0, track->Size().x, track->ScreenToLocal(pointer.position).x)));
}

void UiSlider::Arrange() {
    Selectable::Arrange();
    if (fill) fill->anchorMax.x = NormalizedValue();
    if (handle) handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
}

}  // namespace mirelo
