#pragma once

#include <map>

#include "engine/ui/selectable.h"

namespace mirelo {

/// An on-screen button that holds an input action for as long as it is pressed.
class UiActionButton : public Selectable {
public:
    static constexpr float kDragRadius = 110;  // canvas units for a full axis

    explicit UiActionButton(std::string action = {});

    void OnDisable() override { Selectable::OnDisable(), Release(); }

    std::string action;
    /// -1 for the other end of an axis.
    float value = 1;
    /// When set, dragging from the button also moves these two axes, as a stick would.
    std::string dragHorizontal;
    std::string dragVertical;

private:
    void Drag(const UiPointer& pointer);
    void Release();

    std::string heldAction;
};

/// An on-screen stick that feeds two axes. It is pushed from where the finger came down.
class UiStick : public UiPointerArea {
public:
    UiStick(std::string horizontal, std::string vertical);

    void OnDisable() override { Release(); }

    std::string horizontal;
    std::string vertical;
    /// The push, in canvas units, that gives a full axis.
    float radius = 100;
    /// Moves to the finger; `knob` is its child.
    Ref<UiRect> base;
    Ref<UiRect> knob;

private:
    void Begin(const UiPointer& pointer);
    void Push(Vec2 push);
    void Release();

    std::optional<int> finger;
};

/// An area where one finger's movement feeds two relative axes, and a pinch a third.
class UiDragPad : public UiPointerArea {
public:
    UiDragPad(std::string horizontal, std::string vertical, std::string pinch);

    std::string horizontal;
    std::string vertical;
    std::string pinch;
    /// Axis movement for each canvas unit, each axis its own: below nought, the axis goes against the finger.
    Vec2 dragScale{0.1f};
    float pinchScale = 0.02f;

private:
    void Drag(const UiPointer& pointer);
    /// Goes in whole notches, as a wheel does.
    void Pinch(float units);

    std::map<int, Vec2> fingers;
    float pinched = 0;
};

}  // namespace mirelo
