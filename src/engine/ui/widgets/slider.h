#pragma once

#include "engine/ui/selectable.h"

namespace mirelo {

/// A value set by dragging along `track`, or by left and right while selected.
class UiSlider : public Selectable {
public:
    UiSlider();

    float Value() const { return value; }
    /// Clamps, and raises `OnChange` when it is a change.
    void SetValue(float next);
    void SetValueSilently(float next);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    /// What one press changes the value by.
    float Step() const { return wholeNumbers ? 1 : (maxValue - minValue) / steps; }

    bool Move(UiDirection direction) override;
    bool WantsDrag() const override { return grabbed; }
    void Arrange() override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    int steps = 20;
    Ref<UiRect> track;
    /// Children of the track; either may be missing.
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Event<float> OnChange;

private:
    void Grab(const UiPointer& pointer);
    void Follow(const UiPointer& pointer);

    float value = 0;
    bool grabbed = false;
};

}  // namespace mirelo
