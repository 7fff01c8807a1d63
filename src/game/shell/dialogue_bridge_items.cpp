// What conversations do with items and shops.

#include <map>

#include "engine/core/log.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/items/shops/inventory_store.h"
#include "game/player/char_controller.h"
#include "game/player/potions/use_potion.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kMissingItemAlertSeconds = 4;
constexpr float kStoreDelaySeconds = 0.5f;

// Shared first step of the item operations. It gives an empty optional both when the inventory is
// missing and when the database lacks the name, with a different warning for each; a filled one
// therefore also tells the caller that grids may be dereferenced.
std::optional<Item> FindItem(const InventorySwitcher* grids, const char* operation, const std::string& itemName) {
    if (!grids) {
        LogWarning("{}(): Can't find the inventory components.", operation);
        return {};
    }
    auto item = ItemDatabase().getItemByName(itemName);
    if (!item) LogWarning("{}(): Can't find item '{}' in ItemDatabase.", operation, itemName);
    return item;
}

}  // namespace

bool DialogueBridge::PlayerHasItem(const std::string& itemName) {
    const auto item = FindItem(inventoryManager, "PlayerHasItem", itemName);
    if (!item) return false;
    // The lookup gives a pointer to the item's object in the inventory, and has is true when there
    // is one.
    const bool has = inventoryManager->getItemGameObjectByName(*item);
    Log(fmt::format("PlayerHasItem('{}') is {}", itemName, has ? "True" : "False"));
    return has;
}

// Lookup shared by the three ways of giving, which is why they all log as GiveItemToPlayer. The
// alert on screen is only for a name the database lacks; a missing inventory leaves just the
// warning in the log.
std::optional<Item> DialogueBridge::FindGift(const std::string& itemName) const {
    auto item = FindItem(inventoryManager, "GiveItemToPlayer", itemName);
    if (item) Log(fmt::format("GiveItemToPlayer('{}'){}{}", itemName, item->itemID, item->itemName));
    if (!item && inventoryManager) ShowAlert("MISSING ITEM " + itemName, kMissingItemAlertSeconds);
    return item;
}

void DialogueBridge::GiveItemToPlayer(const std::string& itemName) {
    if (const auto item = FindGift(itemName)) inventoryManager->addItemToInventory(*item, true);
}

// Differs from GiveItemToPlayer only in the flag it passes to the inventory.
void DialogueBridge::GiveItemToPlayerSecret(const std::string& itemName) {
    if (const auto item = FindGift(itemName)) inventoryManager->addItemToInventory(*item, false);
}

void DialogueBridge::GiveItems(const std::string& itemName, int num) {
    if (const auto item = FindGift(itemName)) inventoryManager->addItemAmount(*item, true, num);
}

// Works in two steps: the database entry leads to the object that shows the item, and that
// object's ItemOnObject holds the very item to delete. The database copy serves only to find it
// and to choose the inventory by itemType.
void DialogueBridge::TakeItemFromPlayer(const std::string& itemName) {
    const auto item = FindItem(inventoryManager, "TakeItemFromPlayer", itemName);
    if (!item) return;
    const SceneObject* view = inventoryManager->getItemGameObjectByName(*item);
    // An item that exists but that the player does not have ends here, with nothing removed.
    if (!view) return LogWarning("TakeItemFromPlayer(): Can't find item '{}' in player's inventory.", itemName);
    Log(fmt::format("TakeItemFromPlayer('{}')", item->itemName));
    inventoryManager->GetInventoryType(item->itemType)
        ->deleteItemFromInventoryWithGameObject(*view->Require<ItemOnObject>().item);
}

void DialogueBridge::UsePotion(const std::string& potionName) {
    // The type needs its namespace, since inside this method the plain name UsePotion means the
    // method itself. Without a player or the component, nothing happens.
    if (auto* potions = player ? player->Owner().Get<mirelo::UsePotion>() : nullptr) potions->TriggerPotion(potionName);
}

// The shop opens after a short wait, so the name is captured by value: the caller's string may be
// gone by then. The handle is kept in storeOpening.
void DialogueBridge::OpenStore(const std::string& storeName) {
    storeOpening = After(kStoreDelaySeconds, [this, storeName] {
        // Built when the wait is over, so it holds the stores as they are at that moment. Names
        // must match exactly, in lower case.
        const std::map<std::string, InventoryStore*> stores{{"general", generalStore},
                                                            {"potion", potionStore},
                                                            {"flower", flowerStore},
                                                            {"oliver", oliverStore},
                                                            {"clothes", clothesStore}};
        const auto found = stores.find(storeName);
        // A known name whose store is not set ends the same way as an unknown one.
        if (found == stores.end() || !found->second) return LogInfo("Store not found");
        // Another screen or conversation, begun during the wait, would be left open beneath the shop.
        if (Time::Scale() == 1 && !Dialogue().IsConversationActive())
            found->second->OpenStore(MireloGlobal::player()->Owner());
    });
}

}  // namespace mirelo
