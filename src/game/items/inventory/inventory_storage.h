#pragma once

#include <array>

#include "game/items/inventory/slot_cursor.h"
#include "game/items/item.h"

namespace mirelo {

/// One tab of the chest: its own grid beside a working copy of the player's, which is written back on closing.
class InventoryStorage : public SlotCursor {
public:
    void OpenStorage();
    void CloseStorage();
    /// Moves one unit of the cursor's stack to the other grid.
    void UseItem();
    void SwitchInventory();

    void ClickButton() override { UseItem(); }
    void OnFrame() override;

    ItemType itemType = ItemType::None;
    Ref<SceneObject> canvas;
    Ref<Inventory> storageInventory;
    Ref<Inventory> playerInventory;  ///< the copy
    bool isOpen = false;

    Event<> OnUnitMoved;

private:
    void OnCrossSide() override { SwitchInventory(); }
    Inventory& OtherGrid() const;
    Inventory& RealPlayerInventory() const;
};

/// The chest's screen, with a tab for each of the player's grids.
class StorageSwitcher : public Component {
public:
    /// Before its tabs, so that a key which both switches and grabs only switches.
    static constexpr int kPriority = -1;

    void OpenStorage();
    void CloseStorage();
    void ActivateInv(int tab);

    void OnFrame() override;

    /// Furniture, Potions, Toys, Clothes.
    std::array<Ref<InventoryStorage>, 4> tabs;
    Ref<SceneObject> screen;
    int current = 0;
    bool storageActive = false;

    Event<int> OnTabShown;
    Event<> OnClose;

private:
    std::int64_t openedFrame = -1;
};

}  // namespace mirelo
