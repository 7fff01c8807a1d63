/*
 * Ties a world object to its item: it refreshes the item from the database once, shows a detached
 * display only near the player, and on pick-up trades the object for a unit in the grid of its
 * type.
 */
#include "game/items/pick_up_item.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void PickUpItem::OnCreate() {
    col = Owner().Get<Collider>();
}

void PickUpItem::OnFirstFrame() {
    if (!initialised) Init();
}

void PickUpItem::Init() {
    initialised = true;
    if (auto fresh = ItemDatabase().getItemByID(item.itemID)) item = std::move(*fresh);
    col = Owner().Get<Collider>();
    // Read from the refreshed name, so this must follow the lookup.
    isWall = item.itemName.find("Wall") != std::string::npos;
    isCarpet = item.itemName.find("Carpet") != std::string::npos;
}

void PickUpItem::OnFrame() {
    if (!unparentDisplay || !display) return;
    if (const char_controller* player = MireloGlobal::player())
        display->SetActive(Distance(player->Owner().Position(), Owner().Position()) <= kDisplayRangeMetres);
}

bool PickUpItem::Pickup() {
    Inventory* grid = MireloGlobal::inventory()->GetInventoryType(item.itemType);
    if (!grid) return false;
    // The add runs only while the grid has fewer stacks than slots.
    if (std::ssize(grid->getItemList()) >= grid->width * grid->height || !grid->addItemToInventory(item.itemID, 1)) {
        LogDebug("NO SPACE IN INVENTORY");
        return false;
    }
    // Goes back under the piece first, so that it is destroyed with it.
    if (unparentDisplay && display) display->SetParent(&Owner());
    Destroy(Owner());
    return true;
}

int PickUpItem::RestingLayer() const {
    return isCarpet ? layer::kRug : layer::kFurniture;
}

}  // namespace mirelo
