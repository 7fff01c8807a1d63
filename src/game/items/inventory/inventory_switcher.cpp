/*
 * Sends items to the grid for their type and runs the bag's screen. Adding works whether or not
 * the bag is open. On screen, currentControl marks the tab: furniture opens through furnDisplay,
 * which can show a list of sets before a grid, while potions and toys open their grids directly.
 * OnFrame works out afresh whether anything is showing, since grids can also be closed from
 * elsewhere, and then updates the backdrop, the prompt and the tab.
 */
#include "game/items/inventory/inventory_switcher.h"

#include <array>

#include "engine/core/log.h"
#include "game/items/inventory/inv_controller.h"
#include "game/items/item_database.h"
#include "game/items/screens/furniture_display.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

// Furniture, potions and toys; clothes have a grid but no tab here.
constexpr int kTabCount = 3;

}  // namespace

// Owning

Inventory* InventorySwitcher::GetInventoryType(ItemType type) const {
    switch (type) {
        case ItemType::Furniture: return Furniture;
        case ItemType::Potion: return Potions;
        case ItemType::Toy: return Toys;
        case ItemType::Clothes: return Clothes;
        // Callers that pass on an item's own type must be ready for null.
        default: return nullptr;
    }
}

bool InventorySwitcher::addItemToInventory(const Item& item, bool popup) {
    Inventory* grid = GetInventoryType(item.itemType);
    if (!grid) LogUnkept(item);
    const bool kept =
        grid && (popup ? grid->addItemToInventory(item.itemID) : grid->addItemToInventory(item.itemID, 1));
    // Raised even when the item was not kept; listeners that care must not take it as proof of
    // room.
    OnItemGiven.Raise(item.itemID);
    return kept;
}

bool InventorySwitcher::addItemAmount(const Item& item, bool /*popup*/, int amount) {
    Inventory* grid = GetInventoryType(item.itemType);
    if (!grid) LogUnkept(item);
    // Raises no OnItemGiven, unlike addItemToInventory.
    return grid && grid->addItemAmount(item.itemID, amount);
}

void InventorySwitcher::LogUnkept(const Item& item) const {
    if (debug) LogDebug("{} : {} : {}", kItemTypeNames[static_cast<int>(item.itemType)], item.itemName, item.itemID);
}

SceneObject* InventorySwitcher::getItemGameObjectByName(const Item& item) const {
    const Inventory* grid = GetInventoryType(item.itemType);
    return grid ? grid->getItemGameObjectByName(item) : nullptr;
}

std::vector<int> InventorySwitcher::GetAllIDs() const {
    std::vector<int> all;
    // Each grid answers from its last rebuilt list, not from its slots.
    for (const Inventory* grid : {Furniture, Potions, Toys, Clothes})
        for (const int id : grid->getItemIDs()) all.push_back(id);
    return all;
}

void InventorySwitcher::GiveAll() {
    for (const Item& row : ItemDatabase().itemList) addItemToInventory(row, false);
}

// The screen

void InventorySwitcher::OnCreate() {
    currentControl = furnControl;
}

int InventorySwitcher::CurrentTab() const {
    // Anything that is neither furniture nor potions counts as the toy tab.
    return currentControl == furnControl ? 0 : currentControl == potionControl ? 1 : 2;
}

void InventorySwitcher::OpenInventory() {
    BG->SetActive(true);
    tabLabels->SetActive(true);
    OnTabShown.Raise(CurrentTab());
    currentControl == furnControl ? furnDisplay->OpenFurn() : currentControl->OpenInv();
    inventoryActive = true;
    LogDebug("[InventorySwitcher] The bag is open.");
}

void InventorySwitcher::CloseInventory() {
    currentControl == furnControl ? furnDisplay->CloseFurn() : currentControl->CloseInv();
    BG->SetActive(false);
    inventoryActive = false;
}

void InventorySwitcher::OpenTab(int num) {
    if (num < 0 || num >= kTabCount) return;
    furnDisplay->CloseFurn();
    // Clothes are hidden too, though no tab leads to them, or CheckActive would still count the
    // bag as open.
    for (const Inventory* grid : {Furniture, Potions, Toys, Clothes}) grid->Owner().SetActive(false);
    currentControl = std::array{furnControl, potionControl, toyControl}[num];
    OpenInventory();
    // Comes after OpenInventory, because OpenInv sets the menu's time scale and would overwrite
    // this one.
    Time::SetScale(screen_time::kNotice);
}

void InventorySwitcher::CheckActive() {
    inventoryActive = furnDisplay->Owner().ActiveInHierarchy();
    for (const Inventory* grid : {Potions, Toys, Clothes}) inventoryActive |= grid->Owner().ActiveInHierarchy();
}

bool InventorySwitcher::CanUseSelected() const {
    if (currentControl != furnControl) return currentControl->CanUse();
    // On the list of sets, having one set to open is enough; inside a set, its own cursor decides.
    return furnDisplay->inventoryOpen ? furnDisplay->furnInv->CanUse() : !furnDisplay->slotList.empty();
}

const char* InventorySwitcher::SubmitLabel() const {
    if (OnSetList()) return "Open";
    // A set's grid takes the piece at the first press, as a tab's grid uses its item.
    return currentControl == furnControl ? "Place" : "Use";
}

bool InventorySwitcher::OnSetList() const {
    return currentControl == furnControl && !furnDisplay->inventoryOpen;
}

void InventorySwitcher::OnFrame() {
    // Must come first, as the lines below rely on a fresh inventoryActive.
    CheckActive();
    if (!inventoryActive) {
        tabLabels->SetActive(false);
        return BG->SetActive(false);
    }
    // The label is set only when it changes, not on each frame.
    if (const char* label = SubmitLabel(); submitPrompt && submitPrompt->displayName != label)
        submitPrompt->SetLabel(label, true);
    // Wraps round at both ends: one step on from tab 2 gives 3, which becomes tab 0.
    if (const int step = TabStep()) OpenTab(WrapIndex(CurrentTab() + step, kTabCount));
}

}  // namespace mirelo
