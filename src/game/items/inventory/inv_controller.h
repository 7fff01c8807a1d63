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

    /// A finger lands on the very thing it means, as a click does: one tap on any slot uses it.
    void FingerTap(bool onCursor) override;

    void OnEnable() override;

    void OnFrame() override;
};

}  // namespace mirelo
