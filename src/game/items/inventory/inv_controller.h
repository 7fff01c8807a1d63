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

    /// The Bag reopens on the slot last used: until she moves the cursor, points at a slot, switches to this tab or
    /// confirms once, a hasty confirm only picks what it shows, so that no potion is drunk unseen.
    void ClickButton() override;
    void PointerPress() override;
    bool AwaitsChoice() const override { return !chosen; }
    /// She switched to this tab herself, and sees what the cursor is on.
    void TabChosen() { chosen = true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    bool chosen = false;
};

}  // namespace mirelo
