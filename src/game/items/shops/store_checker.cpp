/*
 * Takes what the player already has out of the shops' stock whenever a save has been applied, and
 * reports on what they sell. `CheckAllDuplicates` listens to the save system and runs
 * `CheckDuplicates` on each store between clearing its display and drawing a new one. The
 * remaining checks change no stock.
 */
#include "game/items/shops/store_checker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/save/save_system.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/items/shops/inventory_store.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void StoreChecker::OnEnable() {
    Use<SaveSystem>().OnSaveDataApplied.Listen(*this, &StoreChecker::CheckAllDuplicates);
}

void StoreChecker::OnDisable() {
    Use<SaveSystem>().OnSaveDataApplied.Remove(*this);
}

void StoreChecker::CheckAllDuplicates() {
    for (InventoryStore* store : stores) {
        // `CheckDuplicates` looks only through `defaultStock`, so the display must go back there
        // first; the new one is then drawn from what remains.
        store->UnloadStock();
        CheckDuplicates(*store);
        store->RefreshStock();
    }
}

void StoreChecker::CheckDuplicates(InventoryStore& store) const {
    const std::vector<int> owned = MireloGlobal::inventory()->GetAllIDs();
    std::erase_if(store.defaultStock, [&](const Item& record) {
        // Recipes are judged by name in the cookbook; the owned IDs decide for the rest.
        if (record.itemType == ItemType::Recipe)
            return MireloGlobal::food()->cookBook->CheckUnlocked(record.RecipeName());
        return record.itemType != ItemType::Furniture && std::ranges::count(owned, record.itemID) > 0;
    });
}

bool StoreChecker::CheckItemForSale(const std::string& itemName) const {
    return std::ranges::any_of(stores, [&itemName](const InventoryStore* store) {
        return std::ranges::count(store->WholeStock(), itemName, &Item::itemName) > 0;
    });
}

void StoreChecker::LoadVersionCheck(int newVersion) {
    // Stored before the event, so that a listener can read it. Version 199 raises the event, 200
    // does not.
    loadedVersion = newVersion;
    if (newVersion < kNoticeBelowVersion) OnOldContent.Raise();
}

void StoreChecker::CheckStores() const {
    int total = 0;
    for (const Item& row : ItemDatabase().itemList) {
        if (row.itemType == ItemType::None || row.itemSubType == ItemSubType::Hair) continue;
        // Wares that `CheckDuplicates` took off sale are logged as missing too. A price is added
        // once a row, however many shops carry it.
        if (CheckItemForSale(row.itemName)) {
            total += row.price;
        } else {
            LogInfo("Not in store: {} {}", row.itemID, row.itemName);
        }
    }
    LogInfo("Done");
    LogInfo("Total price of all items: {}", total);
}

}  // namespace mirelo
