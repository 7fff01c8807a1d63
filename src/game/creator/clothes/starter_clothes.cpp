/*
 * On its first frame, adds one of each clothes item whose row is marked `owned` to the inventory,
 * skipping those `getItemGameObjectByName` already finds; without an inventory it does nothing.
 */
#include "game/creator/clothes/starter_clothes.h"

#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void StarterClothes::OnFirstFrame() {
    const InventorySwitcher* inventory = MireloGlobal::inventory();
    if (!inventory) return;
    for (const Item& item : ItemDatabase().itemList) {
        if (item.itemType == ItemType::Clothes && item.row["owned"].Bool(false) &&
            !inventory->getItemGameObjectByName(item))
            inventory->Clothes->addItemToInventory(item.itemID, 1);
    }
}

}  // namespace mirelo
