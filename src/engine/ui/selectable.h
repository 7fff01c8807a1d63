#pragma once

#include <array>

#include "engine/ui/pointer_area.h"
#include "engine/ui/ui_graphic.h"

namespace mirelo {

enum class UiDirection { Left, Right, Up, Down };
constexpr UiDirection Opposite(UiDirection direction) {
    constexpr UiDirection opposites[] = {UiDirection::Right, UiDirection::Left, UiDirection::Down, UiDirection::Up};
    return opposites[static_cast<int>(direction)];
}

/// The tints of a control's graphic.
struct UiColors {
    Color normal = kWhite;
    Color highlighted = kWhite;
    Color pressed = kWhite;
    Color selected = kWhite;
    Color disabled = kWhite.WithAlpha(0.5f);
    float fadeSeconds = 0.08f;
};

/// A control that can hold the one selection.
class Selectable : public UiPointerArea {
public:
    enum class Navigation {
        None,  // only pointers reach it, and they do not select it
        Automatic,
        Explicit,
    };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable();

    void Select();
    bool IsSelected() const;
    /// `interactable`, and in no group that is switched off.
    bool IsInteractable() const;
    /// Interactable, or off but `focusableWhenOff`.
    bool CanHoldSelection() const;
    State CurrentState() const;
    /// Where navigation would go from here.
    Selectable* Neighbour(UiDirection direction) const;
    void Link(UiDirection direction, Selectable* to) { links[static_cast<int>(direction)] = to; }

    /// What "UISubmit" does while it is selected, and a click.
    virtual void Submit() {}
    /// True when the control uses that direction itself and navigation must not.
    virtual bool Move(UiDirection) { return false; }

    void Arrange() override;
    void OnDisable() override { shownTint.reset(); }

    bool interactable = true;
    /// While not interactable it may still be selected by keys and pads, which then see what it is as a pointer
    /// would, though a press or a click on it still does nothing.
    bool focusableWhenOff = false;
    Navigation navigation = Navigation::Automatic;
    /// Off for a control that should only be reached on purpose, as one that leaves play: going round a column from
    /// its other end stops short of it.
    bool reachedGoingRound = true;
    Ref<UiGraphic> targetGraphic;
    UiColors colors;
    Event<> OnSelect;
    Event<> OnDeselect;

private:
    friend class UiSystem;

    /// Explicit navigation has only these; automatic navigation tries them first.
    std::array<Ref<Selectable>, 4> links;
    std::optional<Color> shownTint;
};

/// Keeps navigation among the controls below it while it is the frontmost scope. On coming to the front it selects what
/// was last selected in it, else `first`, else its first control, unless the selection is inside already.
class UiFocusScope : public UiElement {
public:
    void OnDisable() override { last = nullptr; }

    Ref<Selectable> first;

private:
    friend class UiSystem;

    Ref<Selectable> last;
};

}  // namespace mirelo
