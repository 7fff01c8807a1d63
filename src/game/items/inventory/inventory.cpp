/*
 * Keeps a grid of item stacks in the scene itself: a stack is in the grid while its view is a
 * child of a slot. ItemsInInventory is a list taken from the slots by updateItemList, and it
 * shares its Items with the views, so a changed count shows in both. Units to be added are first
 * merged into a stack that can take them all, and otherwise start a new stack in the first free
 * slot. Stacks are told apart by address, so a copy of an Item finds nothing.
 */
#include "game/items/inventory/inventory.h"

#include <algorithm>

#include "engine/core/index.h"
#include "engine/core/log.h"
#include "engine/dialogue/alerts.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/items/screens/furniture_display.h"
#include "game/items/screens/new_item_display.h"
#include "game/player/char_controller.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// A slot may hold a note of what it held as well as its stack.
ItemOnObject* ViewIn(const SceneObject& slot) {
    for (SceneObject* child : slot.Children())
        if (auto* view = child->Get<ItemOnObject>()) return view;
    return nullptr;
}

/// Out of its parent at once, so that a grid can be refilled within the frame.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(nullptr, Keep::LocalPose);
    Destroy(object);
}

void ShowPopUp(int id) {
    if (NewItemDisplay* display = MireloGlobal::newItem()) display->NewItem(*ItemDatabase().getItemByID(id));
}

}  // namespace

void AlertNoRoom() {
    ShowAlert("No room in your bag");
    PlayInterfaceSound("Error");
}

// Adding

bool Inventory::addItemToInventory(int id, int value) {
    // Zero and negative amounts are refused here: a negative one would pass the room test and
    // shrink a stack. Units are not split either, so 10 units beside a stack of 995 start a new
    // stack.
    return value > 0 && (checkIfItemAllreadyExist(id, value) || PlaceStack(id, value));
}

bool Inventory::addItemToInventory(int id) {
    // A merge is silent. Only when no stack takes one more does the database row's itemValue set
    // the size of the new stack.
    if (checkIfItemAllreadyExist(id, 1)) return true;
    const auto row = ItemDatabase().getItemByID(id);
    return row && addItemAmount(id, row->itemValue);
}

bool Inventory::addItemAmount(int id, int amount) {
    // The alert needs no return: with neither a stack nor a slot to take the units, the add below
    // fails too.
    if (!HasRoomFor(id, amount)) AlertNoRoom();
    if (!addItemToInventory(id, amount)) return false;
    ShowPopUp(id);
    return true;
}

bool Inventory::checkIfItemAllreadyExist(int itemID, int itemValue) {
    updateItemList();
    Item* stack = StackWithRoom(itemID, itemValue);
    if (stack) stack->itemValue += itemValue;
    return stack;
}

bool Inventory::HasRoomFor(int id, int value) const {
    return StackWithRoom(id, value) || FreeSlot();
}

// A stack of 990 takes 9 more but not 10. The pointer outlives the temporary list because the view
// in the slot shares the Item.
Item* Inventory::StackWithRoom(int id, int value) const {
    for (const auto& stack : getItemList())
        if (stack->itemID == id && value <= kMostInStack - stack->itemValue) return stack.get();
    return nullptr;
}

SceneObject* Inventory::FreeSlot() const {
    const auto free = std::ranges::find_if(Slots(), [](const SceneObject* slot) { return !ViewIn(*slot); });
    return free == Slots().end() ? nullptr : *free;
}

bool Inventory::PlaceStack(int id, int value) {
    auto row = ItemDatabase().getItemByID(id);
    if (!row) LogWarning("There is no item {}", id);
    SceneObject* slot = FreeSlot();
    // Both checks come before anything is created, so a refused stack leaves the grid as it was.
    if (!row || !slot) return false;
    row->itemValue = value;
    auto& view = itemTemplate.Instantiate(slot).Require<ItemOnObject>();
    // Set before Dress, which reads the item's type and maxStack.
    view.item = std::make_shared<Item>(std::move(*row));
    Dress(view);
    updateItemList();
    return true;
}

void Inventory::Dress(ItemOnObject& view) const {
    view.Show();
    // maxStack only decides whether the count is shown; the limit on merging is kMostInStack.
    view.text->SetEnabled(stackable && view.item->maxStack > 1);
    if (view.item->itemType == ItemType::Clothes && iconMat) view.image->material = iconMat;
}

// Removing

void Inventory::RemoveAtIndex(int id) {
    // Despite the method's name, the argument is an item id. This local list holds a share in the
    // Item while RemoveOne may discard its view.
    const Stacks stacks = getItemList();
    const auto first = std::ranges::find(stacks, id, &Item::itemID);
    if (first != stacks.end()) RemoveOne(**first);
}

// An Item that is in no slot leaves the counts alone. After the last unit both the view and the
// rebuilt list let go of the Item, so a caller that still needs it must hold its own share.
void Inventory::RemoveOne(const Item& item) {
    const ItemOnObject* view = ViewAt(getPositionOfItem(item));
    if (view && --view->item->itemValue <= 0) Discard(view->Owner());
    updateItemList();
}

void Inventory::deleteItemFromInventory(const Item& item) {
    std::erase_if(ItemsInInventory, [&item](const auto& stack) { return stack.get() == &item; });
}

void Inventory::deleteItemFromInventoryWithGameObject(const Item& item) {
    // Looked up in the slots, so the view is found even when the list is out of date.
    if (SceneObject* view = getItemGameObject(item)) Discard(*view);
    deleteItemFromInventory(item);
}

void Inventory::deleteAllItems() {
    // Only the views go; the slots stay, so the list being walked does not change.
    for (const SceneObject* slot : Slots())
        if (const ItemOnObject* view = ViewIn(*slot)) Discard(view->Owner());
}

// Asking

Inventory::Stacks Inventory::getItemList() const {
    Stacks stacks;
    for (const SceneObject* slot : Slots())
        if (const ItemOnObject* view = ViewIn(*slot)) stacks.push_back(view->item);
    return stacks;
}

std::vector<int> Inventory::getItemIDs() const {
    // One id for each stack, so an id repeats when its units fill several stacks.
    std::vector<int> ids;
    for (const auto& stack : ItemsInInventory) ids.push_back(stack->itemID);
    return ids;
}

SceneObject* Inventory::getItemGameObject(const Item& item) const {
    const ItemOnObject* view = ViewAt(getPositionOfItem(item));
    return view ? &view->Owner() : nullptr;
}

SceneObject* Inventory::getItemGameObjectByName(const Item& item) const {
    for (const SceneObject* slot : Slots())
        if (const ItemOnObject* view = ViewIn(*slot); view && view->item->itemName == item.itemName)
            return &view->Owner();
    return nullptr;
}

int Inventory::getPositionOfItem(const Item& item) const {
    for (int slot = 0; slot < std::ssize(Slots()); ++slot)
        if (const ItemOnObject* view = ViewAt(slot); view && view->item.get() == &item) return slot;
    return -1;
}

ItemOnObject* Inventory::ViewAt(int slot) const {
    return HasIndex(Slots(), slot) ? ViewIn(*Slots()[slot]) : nullptr;
}

// Refreshing

void Inventory::updateItemIndex() {
    // Counts places in the list, not slots: stacks in slots 0 and 3 get 0 and 1.
    int index = 0;
    for (const auto& stack : ItemsInInventory) stack->indexItemInList = index++;
}

void Inventory::stackableSettings() {
    for (const SceneObject* slot : Slots())
        if (ItemOnObject* view = ViewIn(*slot)) Dress(*view);
}

void Inventory::sortItems() {
    // The target never runs ahead of the slot being read, so no view lands on one still to be
    // moved. Views in slots 1 and 3 go to 0 and 1.
    int next = 0;
    for (const SceneObject* slot : Slots())
        if (const ItemOnObject* view = ViewIn(*slot)) view->Owner().SetParent(Slots()[next++], Keep::LocalPose);
}

void Inventory::updateSlotAmount() {
    Stacks displaced;
    // Going from 5 x 5 to 4 x 5 removes slots 24 down to 20. Discard takes a slot out of the
    // container at once, which is what lets this loop end.
    while (std::ssize(Slots()) > width * height) {
        if (const ItemOnObject* view = ViewIn(*Slots().back())) displaced.push_back(view->item);
        Discard(*Slots().back());
    }
    while (std::ssize(Slots()) < width * height) {
        SceneObject& slot = slotTemplate.Instantiate(SlotContainer);
        slot.name = std::to_string(Slots().size());
    }
    if (auto* layout = SlotContainer->Get<UiGrid>()) layout->columns = width;
    // Stacks are put back only once the slot count is final, and may merge with those that stayed.
    for (const auto& stack : displaced)
        if (!addItemToInventory(stack->itemID, stack->itemValue)) AlertNoRoom();
    updateItemList();
}

void Inventory::ReloadItems() {
    // Overwrites the Item in place, so views and list keep sharing it. The count is replaced by
    // the row's as well; a stack whose id has no row stays as it is.
    for (const auto& stack : getItemList()) *stack = ItemDatabase().getItemByID(stack->itemID).value_or(*stack);
    stackableSettings();
}

void Inventory::AddAllHair() {
    for (const Item& row : ItemDatabase().itemList)
        if (row.itemSubType == ItemSubType::Hair) addItemToInventory(row.itemID);
}

// Opening and using

void Inventory::openInventory() {
    Owner().SetActive(true);
    Use<InventoryNotices>().InventoryOpen.Raise();
}

void Inventory::closeInventory() {
    // Hidden first, because the checks below look at what is still open.
    Owner().SetActive(false);
    if (auto* hub = Owner().GetInParents<InventorySwitcher>()) hub->CheckActive();
    checkIfAllInventoryClosed();
}

void Inventory::checkIfAllInventoryClosed() const {
    if (!Owner().TopParent().GetInChildren<Inventory>()) Use<InventoryNotices>().AllInventoriesClosed.Raise();
}

void Inventory::ConsumeItem(const Item& item) {
    InventorySwitcher& hub = *MireloGlobal::inventory();
    switch (item.itemType) {
        case ItemType::Furniture:
            hub.OnUseFurniture.Raise(item);
            hub.furnDisplay->CloseFurn();
            // Follows CloseFurn, so that inventoryActive is worked out with the furniture screen
            // closed.
            hub.CheckActive();
            return Time::SetScale(1);
        case ItemType::Potion: return hub.OnUsePotion.Raise(item);
        case ItemType::Toy:
            hub.OnUseToy.Raise(item);
            // ToggleInventory would open the bag if it were closed, hence the test.
            if (hub.inventoryActive) MireloGlobal::player()->ToggleInventory();
            return;
        case ItemType::Clothes: return LogDebug("CONSUME CLOTHES ITEM");
        default: return;
    }
}

}  // namespace mirelo
