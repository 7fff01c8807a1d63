#pragma once

#include "game/items/inventory/slot_cursor.h"

namespace mirelo {

/// A cursor over things that the player owns and can use.
class UsingCursor : public SlotCursor {
public:
    /// Uses the cursor's item, and hands over to furniture mode when that was furniture.
    void ClickButton() override;
    /// True when a piece of furniture was taken out.
    virtual bool UseItem();
    /// The cursor is on something that can be used here and now.
    bool CanUse() const;
};

/// The cursor of one of the player's grids, which is on the same object.
class Inv_Controller : public UsingCursor {
public:
    void OpenInv();
    void CloseInv();
    void ToggleInv() { ActiveAndEnabled() ? CloseInv() : OpenInv(); }

    /// The Bag reopens on the slot last used, so the same key must not drink a potion on one visit and only show it on
    /// the next: a tab that shows, on opening or on a switch, has nothing chosen. A first confirm selects the slot
    /// under the cursor, and the next one on that slot uses it.
    void ClickButton() override;
    /// A mouse's click: the hover has shown the slot, and the click uses it.
    void PointerPress() override;
    /// A finger lands on the very thing it means, as a click does: one tap uses it.
    void FingerTap(bool onCursor) override;
    /// Never by touch, where no cursor rests unseen on a slot.
    bool AwaitsChoice() const override;

    void OnEnable() override;

    /// Off for a grid whose use is as easily undone as done, as equipping a toy is by equipping another: there the
    /// first confirm or tap uses what the cursor shows.
    bool selectFirst = true;
    void OnFrame() override;

private:
    static constexpr int kNoSlot = -1;
    int chosenSlot = kNoSlot;
};

}  // namespace mirelo
