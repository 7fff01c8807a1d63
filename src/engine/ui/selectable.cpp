#include "engine/ui/selectable.h"

#include "engine/ui/ui_system.h"

namespace mirelo {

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
    return interactable && Box().interactable;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (Held()) return State::Pressed;
    if (IsSelected()) return State::Selected;
    // A hovered control that could be selected but is not has lost the selection to the keys.
    const bool lit = Hovered() && (navigation == Navigation::None || !Use<UiSystem>().Selected());
    return lit ? State::Highlighted : State::Normal;
}

Selectable* Selectable::Neighbour(UiDirection direction) const {
    const UiSystem& ui = Use<UiSystem>();
    Selectable* linked = links[static_cast<int>(direction)];
    if (ui.CanNavigateTo(linked)) return linked;
    return navigation == Navigation::Automatic ? UiSystem::NearestOf(ui.NavigableControls(), *this, direction)
                                               : nullptr;
}

void Selectable::Arrange() {
    if (!targetGraphic) return;
    const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    const Color tint = tints[static_cast<int>(CurrentState())];
    if (shownTint != tint) targetGraphic->CrossFade(tint, shownTint ? colors.fadeSeconds : 0, true);
    shownTint = tint;
}

}  // namespace mirelo
