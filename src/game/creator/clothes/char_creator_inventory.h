#pragma once

#include "game/items/inventory/slot_cursor.h"
#include "game/items/item.h"

namespace mirelo {

class CharCreatorClothes;

/// The clothes panel's grid of what the player owns for one slot. It also closes the colour editors opened from it.
class CharCreatorInventory : public SlotCursor {
public:
    void OpenInventory();
    void CloseInventory();
    /// Puts the item under the cursor on, or takes it off.
    void UseItem();
    void ClickButton() override { UseItem(); }
    /// On the cursor's slot.
    void MarkEquipped(bool equipped) const;
    /// Moves the cursor to what is worn, and marks it.
    void MarkEquipped();
    void ColorIcons() const;

    void OnFrame() override;

    Ref<CharCreatorClothes> clothesUI;
    Ref<SceneObject> equipIndicator;
    ItemSubType currentType = ItemSubType::None;
    bool firstFrame = false;

private:
    /// False when no editor is open.
    bool ReadEditorActions();

    bool slotsHooked = false;
};

}  // namespace mirelo
