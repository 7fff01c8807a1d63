/*
 * Two controls that act on being submitted while interactable: one raises its click event, the
 * other flips its state and raises a change.
 */
#pragma once

#include "engine/ui/selectable.h"

namespace mirelo {

class UiButton : public Selectable {
public:
    void Submit() override {
        if (IsInteractable()) OnClick.Raise();
    }

    Event<> OnClick;
};

class UiToggle : public Selectable {
public:
    bool IsOn() const { return on; }
    /// Raises `OnChange` when it is a change.
    void SetOn(bool value) {
        // The new value is stored before the event, so listeners already see it in IsOn.
        if (std::exchange(on, value) != value) OnChange.Raise(value);
    }
    void SetOnSilently(bool value) { on = value; }

    void Submit() override {
        if (IsInteractable()) SetOn(!on);
    }

    Event<bool> OnChange;

private:
    bool on = false;
};

}  // namespace mirelo
