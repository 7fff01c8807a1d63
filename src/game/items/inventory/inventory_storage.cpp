/*
 * Moves single units between the chest's grid and the player's. A tab works on a copy of the
 * player's grid, filled on opening and written back on closing, while the chest's own grid is
 * changed directly. StorageSwitcher keeps one tab open at a time and pauses the player meanwhile.
 */
#include "game/items/inventory/inventory_storage.h"

#include "engine/dialogue/alerts.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

void CopyStacks(const Inventory& from, Inventory& to) {
    to.deleteAllItems();
    // Passes on ids and counts, so the grids share no Item. Stacks of 600 and 300 of one id arrive
    // as 900.
    for (const auto& stack : from.getItemList()) to.addItemToInventory(stack->itemID, stack->itemValue);
    // Needed when there was nothing to copy, as deleteAllItems leaves the old list standing.
    to.updateItemList();
}

}  // namespace

Inventory& InventoryStorage::RealPlayerInventory() const {
    // itemType must name one of the four grids; None would give null.
    return *MireloGlobal::inventory()->GetInventoryType(itemType);
}

Inventory& InventoryStorage::OtherGrid() const {
    return inv == storageInventory ? *playerInventory : *storageInventory;
}

void InventoryStorage::OpenStorage() {
    canvas->SetActive(true);
    CopyStacks(RealPlayerInventory(), *playerInventory);
    HookSlots(*storageInventory);
    HookSlots(*playerInventory);
    inv = storageInventory;
    Highlight();
    isOpen = true;
    BeginInput();
}

void InventoryStorage::CloseStorage() {
    // Writes back once for each opening. ActivateInv also closes a tab that was not open, whose
    // old copy must not replace the player's grid.
    if (std::exchange(isOpen, false)) CopyStacks(*playerInventory, RealPlayerInventory());
    canvas->SetActive(false);
}

void InventoryStorage::SwitchInventory() {
    inv = OtherGrid();
    Highlight();
}

void InventoryStorage::UseItem() {
    if (!Current()) return;
    // Holds a share, since RemoveOne may discard the view with its last unit.
    const std::shared_ptr<Item> stack = Current()->item;
    // Added before it is removed, so a refused unit stays where it is.
    if (!OtherGrid().addItemToInventory(stack->itemID, 1))
        return inv == storageInventory ? AlertNoRoom() : ShowAlert("No room in the chest");
    inv->RemoveOne(*stack);
    HighlightFilled();
    OnUnitMoved.Raise();
}

void InventoryStorage::OnFrame() {
    if (!isOpen || JustOpened()) return;
    ReadMovement();
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::Grab) || input.Pressed(InputAction::Jump) || input.Pressed(InputAction::UISubmit))
        UseItem();
}

void StorageSwitcher::OpenStorage() {
    if (std::exchange(storageActive, true)) return;
    MireloGlobal::player()->Pause();
    Time::SetScale(screen_time::kMenu);
    openedFrame = Time::Frame();
    screen->SetActive(true);
    ActivateInv(current);
}

void StorageSwitcher::ActivateInv(int tab) {
    tabs[current]->CloseStorage();
    current = tab;
    OnTabShown.Raise(tab);
    tabs[current]->OpenStorage();
}

void StorageSwitcher::CloseStorage() {
    Time::SetScale(1);
    tabs[current]->CloseStorage();
    storageActive = false;
    screen->SetActive(false);
    MireloGlobal::player()->UnPause();
    OnClose.Raise();
}

void StorageSwitcher::OnFrame() {
    if (!storageActive || openedFrame == Time::Frame()) return;
    if (const int step = TabStep()) ActivateInv(WrapIndex(current + step, std::ssize(tabs)));
    if (Use<UiSystem>().TakeCancel()) CloseStorage();
}

}  // namespace mirelo
