/*
 * Works out the state of a control and carries out its clicks, navigation and tints. UiSystem
 * holds the selection, so the state is not stored but derived whenever it is asked for. Arrange,
 * run on each layout, turns it into a tint.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/ui_system.h"

namespace mirelo {
namespace {

bool LightsInstead(const UiPointerArea* lit) {
    const auto* control = dynamic_cast<const Selectable*>(lit);
    return control && control->navigation == Selectable::Navigation::None && control->IsInteractable();
}

}  // namespace

Selectable::Selectable() {
    OnPointerClick.Wire(*this, [this] {
        if (IsInteractable()) Submit();
    });
}

void Selectable::Select() {
    Use<UiSystem>().Select(this);
}
bool Selectable::IsSelected() const {
    return Use<UiSystem>().Selected() == this;
}
bool Selectable::IsInteractable() const {
    // Canvas::PlaceContent sets the box's flag from the groups on and above it, so switching a
    // group off counts from the next layout.
    return interactable && Box().interactable;
}

bool Selectable::CanHoldSelection() const {
    return IsInteractable() || (focusableWhenOff && Box().interactable);
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return focusableWhenOff && IsSelected() ? State::Selected : State::Disabled;
    if (Held()) return State::Pressed;
    // One control is lit at a time: the one the mouse has moved onto, else the selection.
    const UiSystem& ui = Use<UiSystem>();
    const UiPointerArea* lit = ui.PointerLit();
    // The selection goes unlit only while the pointer lights a control that pointers do not
    // select.
    if (IsSelected()) return LightsInstead(lit) ? State::Normal : State::Selected;
    // A hovered control that could be selected but is not has lost the selection to the keys.
    return lit == this && (navigation == Navigation::None || !ui.Selected()) ? State::Highlighted : State::Normal;
}

Selectable* Selectable::Neighbour(UiDirection direction) const {
    const UiSystem& ui = Use<UiSystem>();
    Selectable* linked = links[static_cast<int>(direction)];
    // A link that cannot be used falls through to the search, or to nothing when navigation is not
    // automatic.
    if (ui.CanNavigateTo(linked)) return linked;
    return navigation == Navigation::Automatic ? UiSystem::NearestOf(ui.NavigableControls(), *this, direction)
                                               : nullptr;
}

void Selectable::Arrange() {
    if (!targetGraphic) return;
    // Indexed by State, so the order must match that enum.
    const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    const Color tint = tints[static_cast<int>(CurrentState())];
    // With no tint shown yet, as after OnDisable, the tint is set without a fade.
    if (shownTint != tint) targetGraphic->CrossFade(tint, shownTint ? colors.fadeSeconds : 0, true);
    shownTint = tint;
}

}  // namespace mirelo
