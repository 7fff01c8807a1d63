// What conversations ask about the café's food and furniture.

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/items/house/enter_house.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/pick_up_item.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void DialogueBridge::GiveRecipe(const std::string& recipeName) {
    cookbook->UnlockRecipe(recipeName);
}

bool DialogueBridge::FreshFood(const std::string& recipeName) {
    return cookbook->GetFresh(recipeName);
}

bool DialogueBridge::FreshFoodType(const std::string& typeName) {
    return cookbook->GetFreshType(typeName);
}

// Gathers the pieces that count as inside the café: all those under furnitureParent, less those
// that lie within outdoorFurniture. Without a furnitureParent the list is empty, so the questions
// built on it answer no and the chair count is zero.
std::vector<PickUpItem*> DialogueBridge::Furniture() const {
    if (!furnitureParent) return {};
    std::vector<PickUpItem*> pieces = furnitureParent->GetAllInChildren<PickUpItem>();
    if (outdoorFurniture)
        std::erase_if(pieces, [&](const PickUpItem* piece) { return piece->Owner().IsWithin(*outdoorFurniture); });
    return pieces;
}

// The whole name must match, whatever its case. FurnitureTypeCafe is looser: "chair" finds a "Red
// Chair" there but not here.
bool DialogueBridge::FurnitureInCafe(const std::string& itemName) {
    const bool found = std::ranges::any_of(
        Furniture(), [&](const PickUpItem* piece) { return EqualsIgnoringCase(piece->item.itemName, itemName); });
    Log(fmt::format("Checking furniture {} {}", found, itemName));
    return found;
}

bool DialogueBridge::FurnitureTypeCafe(const std::string& typeName) {
    const bool found = std::ranges::any_of(
        Furniture(), [&](const PickUpItem* piece) { return ContainsIgnoringCase(piece->item.itemName, typeName); });
    Log(fmt::format("Checking furniture type {}", found));
    return found;
}

// Looks through the furniture inventory and not the placed pieces. A missing inventory gives
// false, and null entries in its list are skipped.
bool DialogueBridge::FurnitureTypeBag(const std::string& typeName) {
    const Inventory* bag = inventoryManager ? inventoryManager->Furniture.Get() : nullptr;
    return bag && std::ranges::any_of(bag->getItemList(), [&](const std::shared_ptr<Item>& stack) {
               return stack && ContainsIgnoringCase(stack->itemName, typeName);
           });
}

// Searches the outdoor parent directly, because Furniture() leaves those pieces out.
bool DialogueBridge::FurnitureTypeYard(const std::string& typeName) {
    if (!outdoorFurniture) return false;
    return std::ranges::any_of(outdoorFurniture->GetAllInChildren<PickUpItem>(), [&](const PickUpItem* piece) {
        return ContainsIgnoringCase(piece->item.itemName, typeName);
    });
}

// The upstairs flag counts only together with insideHouse; with no house the answer is false.
bool DialogueBridge::Upstairs() {
    const EnterHouse* house = MireloGlobal::house().Get();
    return house && house->insideHouse && house->upstairs;
}

// Counts different kinds and not pieces: two chairs with ID 7 and one with ID 9 give 2, as the set
// keeps each ID once. The search for "Chair" minds case, unlike the questions above.
int DialogueBridge::ChairTypes() {
    std::set<int> kinds;
    for (const PickUpItem* piece : Furniture()) {
        if (piece->item.itemName.find("Chair") != std::string::npos) kinds.insert(piece->item.itemID);
    }
    const int count = static_cast<int>(kinds.size());
    // The variable is set before the event is raised, so that whoever listens reads the new count.
    Story().SetVariable("differentChairTypes", count);
    // The tracker shows the count.
    Story().OnQuestsChanged.Raise();
    return count;
}

}  // namespace mirelo
