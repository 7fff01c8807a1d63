/*
 * Lets a script read items wherever the game keeps them: stacks in a grid, a store's stock, the
 * goods on display in a walk-in store, or a record in the database. The functions that give items
 * all build their tables through Describe, so a script finds the same fields whichever way it
 * asked. The table at the end adds them to Verbs::All(), from which each becomes a Lua global.
 */
#include "engine/ui/ui_image.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/item_view.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/items/item_database.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/store_interior.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

// The slot is a number for a stack in a grid and an object's description for goods on display; it
// stays empty for plain records.
Value Describe(const Item& item, Value slot = {}, Value pictureHue = {}) {
    // The enum values index the name tables directly, so those tables must keep the enums' order.
    return Value::Table({{"id", item.itemID},
                         {"name", item.itemName},
                         {"type", std::string(kItemTypeNames[static_cast<int>(item.itemType)])},
                         {"worn_in", std::string(kItemSubTypeNames[static_cast<int>(item.itemSubType)])},
                         {"count", item.itemValue},
                         {"price", item.price},
                         {"slot", std::move(slot)},
                         {"picture_hue", std::move(pictureHue)}});
}

// The hue that a picture is dyed in, when its material dyes it rather than showing its own colours.
Value PictureHue(const Inventory& grid, int slot) {
    const ItemOnObject* view = grid.ViewAt(slot);
    // The view is tested first because the image is reached through it; a slot with no view or an
    // undyed picture gives an empty value.
    return view && view->image->material ? Value(view->image->color.Hsv().x) : Value();
}

Value Stacks(Play&, const Value& args) {
    const auto& grid = RequireThing(args[0]).Require<Inventory>();
    std::vector<Value> stacks;
    for (const auto& stack : grid.getItemList()) {
        const int slot = grid.getPositionOfItem(*stack);
        stacks.push_back(Describe(*stack, slot, PictureHue(grid, slot)));
    }
    return stacks;
}

Value GridCursor(Play&, const Value&) {
    // The first cursor whose grid is active wins; with none, the script gets an empty value.
    for (const SlotCursor* cursor : FindComponents<SlotCursor>()) {
        const SceneObject& grid = cursor->inv->Owner();
        if (grid.ActiveInHierarchy())
            return Value::Table({{"grid", grid.name}, {"slot", cursor->m_CurSlot}, {"width", cursor->inv->width}});
    }
    return {};
}

Value StockOf(Play&, const Value& args) {
    std::vector<Value> stock;
    for (const Item& record : RequireThing("Store " + args[0].Text()).Require<InventoryStore>().WholeStock())
        stock.push_back(Describe(record));
    return stock;
}

Value Displayed(Play&, const Value& args) {
    std::vector<Value> spots;
    // Spawn points without an item are left out, so the list can be shorter than the store's
    // points.
    for (const StoreSlot* slot : RequireThing("Walk-in " + args[0].Text()).Require<StoreInterior>().itemSpawnPoints)
        if (slot->item) spots.push_back(Describe(*slot->item, DescribeThing(slot->Owner())));
    return spots;
}

Value ItemNamed(Play&, const Value& args) {
    const auto item = ItemDatabase().getItemByName(args[0].Text());
    if (!item) throw std::runtime_error("there is no item " + args[0].Text());
    return Describe(*item);
}

const Verbs kVerbs{
    {"stacks", Stacks},        {"grid_cursor", GridCursor}, {"shop_stock", StockOf},
    {"on_display", Displayed}, {"item", ItemNamed},
};

}  // namespace
}  // namespace mirelo
