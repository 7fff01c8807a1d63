/*
 * Turns stick steps, hovers, clicks and taps into moves of one highlighted slot on the current
 * grid. Moves end in Highlight, which shrinks the old slot, enlarges the new one, tells listeners
 * and refills the detail panel. Pointers come in through a hook on each slot, which compares grid
 * and index with the cursor's before moving it.
 */
#include "game/items/inventory/slot_cursor.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_area.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/screens/item_description_ui.h"

namespace mirelo {

int RepeatedSteps(const char* axis) {
    const Input& input = Use<Input>();
    return input.Repeats(axis) - input.NegativeRepeats(axis);
}

int TabStep() {
    const Input& input = Use<Input>();
    return input.Pressed(InputAction::UITabRight) ? 1 : input.Pressed(InputAction::UITabLeft) ? -1 : 0;
}

void SlotCursor::ReadMovement() {
    EachStep(RepeatedSteps(InputAction::MoveHorizontal), [this](int across) { Move(across, 0); });
    EachStep(RepeatedSteps(InputAction::MoveVertical), [this](int along) { Move(0, along); });
}

void SlotCursor::Move(float h, float v) {
    if (h == 0 && v == 0) return;
    const int width = inv->width;
    if (h != 0) {
        const int column = m_CurSlot % width, next = column + (h > 0 ? 1 : -1);
        if (next < 0 || next == width) OnCrossSide();
        // Stays in the row: at width 5, slot 9 is column 4, so a step right wraps to column 0 and
        // lands on slot 5.
        Highlight(m_CurSlot - column + WrapIndex(next, width));
    }
    // Goes a whole row at a time, so the column holds: up from slot 2 of a 5 by 4 grid is -3,
    // which wraps to 17.
    if (v != 0) Highlight(WrapIndex(m_CurSlot + (v > 0 ? -width : width), width * inv->height));
    OnMove.Raise();
}

void SlotCursor::Highlight(int slot) {
    if (slot >= 0) m_CurSlot = slot;
    SceneObject* before = std::exchange(tempSlot, inv->Slots().at(m_CurSlot));
    // Shrinking comes before enlarging because both may be the same slot, as when the highlight is
    // only refreshed.
    if (before) before->SetLocalScale(1);
    tempSlot->SetLocalScale(kHighlightScale);
    OnHighlight.Raise(before, *tempSlot);
    if (itemDescription) ShowDetails();
}

void SlotCursor::ShowDetails() {
    itemDescription->SetItem(Current() ? Current()->item.get() : nullptr, showPrice);
}

void SlotCursor::SetSlot(int newSlot) {
    if (newSlot < 0) return;
    Highlight(newSlot);
    OnMove.Raise();
}

void SlotCursor::PointAt(Inventory& grid, int slot) {
    // The grid goes first, since Highlight looks the slot up in it.
    inv = grid;
    SetSlot(slot);
}

ItemOnObject* SlotCursor::Current() const {
    return inv->ViewAt(m_CurSlot);
}

int SlotCursor::NearestFilledSlot() const {
    const int slots = inv->width * inv->height;
    // From slot 4 this tries 5, 3, 6, 2 and so on; indexes past either end are passed over.
    for (int away = 1; away < slots; ++away) {
        for (const int slot : {m_CurSlot + away, m_CurSlot - away})
            if (slot >= 0 && slot < slots && inv->ViewAt(slot)) return slot;
    }
    return m_CurSlot;
}

void SlotCursor::HookSlots(Inventory& grid) {
    for (SceneObject* slot : grid.Slots()) {
        // A second call for the grid adds no second hook, which would hear each event twice.
        if (slot->Get<MouseOverHighlight>()) continue;
        auto& hook = slot->Add<MouseOverHighlight>();
        hook.slotIndex = slot->SiblingIndex();
        hook.grid = grid;
        hook.cursor = *this;
        auto& area = slot->Require<UiPointerArea>();
        area.OnPointerEnter.Listen(hook, &MouseOverHighlight::Enter);
        area.OnPointerClick.Listen(hook, &MouseOverHighlight::Click);
    }
}

bool MouseOverHighlight::UnderCursor() const {
    return cursor->inv == grid && cursor->m_CurSlot == slotIndex;
}

void MouseOverHighlight::FollowMouse() {
    // A list that scrolls under a resting mouse must not take the cursor from the keys.
    const bool mouseMoved = Use<Input>().Pointers().front().delta != Vec2(0);
    if (mouseMoved && !UnderCursor() && Owner().Require<UiPointerArea>().Hovered()) cursor->PointAt(*grid, slotIndex);
}

// A finger has no hover: one dragging the stick over a grid kept behind the play must leave its cursor be.
void MouseOverHighlight::OnFrame() {
    if (Use<Input>().LastDevice() != Device::Touch) FollowMouse();
}

void MouseOverHighlight::Click() {
    // Read before the cursor moves, so that a finger's first tap still counts as an arrival.
    const bool onCursor = UnderCursor();
    if (!onCursor) cursor->PointAt(*grid, slotIndex);
    if (Use<Input>().LastDevice() == Device::Touch) return cursor->FingerTap(onCursor);
    // A mouse has already shown the slot by hovering, whether or not the hover was noticed: its click acts.
    cursor->PointerPress();
}

}  // namespace mirelo
