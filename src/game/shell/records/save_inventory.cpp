/*
 * Turns an inventory grid and a shop's stock into records and back. Both savers leave their target
 * untouched when there is no record. The grid is rebuilt stack by stack from ids and counts, while
 * a shop merges the saved stock with items of later versions than the record.
 */
#include "game/shell/records/save_inventory.h"

#include "game/items/inventory/inventory.h"
#include "game/items/item_database.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/store_checker.h"

namespace mirelo {
namespace {

struct InventoryData {
    std::vector<Item> items;

    void Describe(RecordFields& field) { field("items", items); }
};

struct StoreData {
    std::vector<Item> items;
    int version = 105;

    void Describe(RecordFields& field) { field("items", items), field("version", version); }
};

/// Only the id and the count of a saved item are trusted.
std::vector<Item> FromDatabase(const std::vector<Item>& saved) {
    std::vector<Item> items;
    for (const Item& entry : saved) {
        // The database supplies the item and the record only its count; an unknown id or a count
        // of zero or less is dropped.
        const auto row = ItemDatabase().getItemByID(entry.itemID);
        if (row && entry.itemValue > 0) items.emplace_back(*row).itemValue = entry.itemValue;
    }
    return items;
}

}  // namespace

std::string SaveInventory::RecordData() {
    InventoryData record;
    for (const auto& stack : inventory->getItemList()) record.items.push_back(*stack);
    return Serialize(std::move(record));
}

void SaveInventory::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    const auto record = Deserialize<InventoryData>(*data);
    // Emptied only after the record has been read, so an exception in reading leaves the grid as
    // it was.
    inventory->deleteAllItems();
    for (const Item& entry : record.items) inventory->addItemToInventory(entry.itemID, entry.itemValue);
    inventory->updateItemList();
    OnApplied.Raise();
}

std::string SaveStore::RecordData() {
    StoreData record{store->WholeStock()};
    if (const auto* checker = Owner().GetInParents<StoreChecker>()) record.version = checker->version;
    return Serialize(std::move(record));
}

void SaveStore::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    std::vector<Item> newer = store->WholeStock();
    StoreData record{newer};
    DeserializeInto(*data, record);
    // With a record of version 105, an unlisted item of version 106 is kept as new, while an
    // unlisted one of version 105 stays gone.
    std::erase_if(newer, [&record](const Item& item) {
        return item.version <= record.version || std::ranges::count(record.items, item.itemID, &Item::itemID) > 0;
    });

    store->SetStock(FromDatabase(record.items));
    auto* checker = Owner().GetInParents<StoreChecker>();
    if (checker && checker->loadedVersion < 0) checker->LoadVersionCheck(record.version);
    store->AddStock(newer);
}

}  // namespace mirelo
