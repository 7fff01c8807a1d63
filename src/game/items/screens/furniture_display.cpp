/*
 * Runs a two-level furniture catalogue: a list with a button for each set she owns a piece of, and
 * the grid that a button opens. OpenFurn rebuilds the list from the Furniture inventory and
 * selects a button, and confirming that hands its set to `furnInv`. The list is not switched off
 * meanwhile, only made transparent and deaf to input. `inventoryOpen` says which level is in use,
 * and `current` keeps the place in the list for the way back.
 */
#include "game/items/screens/furniture_display.h"

#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/screens/item_description_ui.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// The row reads as the set's name with "set", so that it is not taken for a piece: confirming it opens the set's
// pieces, even when she holds only one kind.
constexpr const char* kSetRowField = "{name} set";

std::string SetRowName(FurnSet set) {
    return TranslateNamed(kSetRowField, Translate(kFurnSetNames[static_cast<int>(set)]));
}

// Gives one copy per stack, in inventory order, so a stack of five is a single entry.
std::vector<Item> OwnedPieces(FurnSet set) {
    std::vector<Item> pieces;
    for (const auto& stack : MireloGlobal::inventory()->Furniture->getItemList())
        if (stack->InSet(set)) pieces.push_back(*stack);
    return pieces;
}

}  // namespace

void FurnitureDisplay::CheckTypes() {
    // The list is emptied before the new buttons are made, so their indices start from 0 again.
    for (const UiButton* button : std::exchange(slotList, {})) {
        button->Owner().SetActive(false);
        Destroy(button->Owner());
    }
    for (int value = 0; value < std::ssize(kFurnSetNames); ++value) {
        const auto set = static_cast<FurnSet>(value);
        if (const auto pieces = OwnedPieces(set); !pieces.empty()) NewSlot(set, pieces);
    }
    emptyNote->SetActive(slotList.empty());
}

void FurnitureDisplay::NewSlot(FurnSet set, const std::vector<Item>& pieces) {
    SceneObject& object = slotListTemplate.Instantiate(listContainer);
    object.name = kFurnSetNames[static_cast<int>(set)];
    SceneObject& label = object.Require("Label");
    label.Require<LocalizedText>().SetEnabled(false);
    label.Require<UiText>().text = SetRowName(set);
    const auto pictures = object.Require("Pieces").GetAllInChildren<UiImage>(Inactive::Include);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // With four pictures and two pieces, the last two pictures are hidden; pieces beyond the
        // last picture are not shown.
        pictures[i]->Owner().SetActive(i < pieces.size());
        if (i < pieces.size()) pictures[i]->sprite = pieces[i].itemIcon;
    }

    auto& button = object.Require<UiButton>();
    button.OnClick.Listen(*this, &FurnitureDisplay::OpenInventory, set);
    // The index is read before the button joins the list, so the first button gets 0. The piece is
    // captured by value because `pieces` is gone once CheckTypes moves on.
    button.OnSelect.Listen(*this, [this, index = static_cast<int>(slotList.size()), first = pieces.front()] {
        current = index;
        SetScroll();
        if (furnInv->itemDescription) furnInv->itemDescription->SetItem(&first, false);
    });
    slotList.emplace_back(button);
}

void FurnitureDisplay::OpenFurn() {
    Owner().SetActive(true);
    CheckTypes();
    // Cleared before the selection, whose OnSelect fills the panel again; with no sets it stays
    // clear.
    if (furnInv->itemDescription) furnInv->itemDescription->SetItem(nullptr, false);
    SelectCurrent();
}

void FurnitureDisplay::SelectCurrent() {
    // The list may have shrunk since the last visit: place 3 of a list now three long falls back
    // to 0.
    if (current >= std::ssize(slotList)) current = 0;
    if (!slotList.empty()) Use<UiSystem>().Select(slotList[current]);
}

void FurnitureDisplay::CloseFurn() {
    if (inventoryOpen) CloseInventory();
    if (!Owner().ActiveSelf()) return;
    Owner().SetActive(false);
    Time::SetScale(1);
}

void FurnitureDisplay::OpenInventory(FurnSet set) {
    Use<UiSystem>().Select(nullptr);
    ShowList(false);
    // Must be set before the grid opens, as the grid is filled from it.
    furnInv->currentSet = set;
    furnInv->OpenInventory();
}

void FurnitureDisplay::CloseInventory() {
    furnInv->CloseInventory();
    ShowList(true);
    SelectCurrent();
}

void FurnitureDisplay::ShowList(bool shown) {
    inventoryOpen = !shown;
    raycaster->alpha = shown ? 1 : 0;
    raycaster->interactable = raycaster->takesPointers = shown;
}

void FurnitureDisplay::MoveVertical(float v) {
    if (v == 0 || slotList.empty()) return;
    current = WrapIndex(current + (v < 0 ? 1 : -1), std::ssize(slotList));
    SelectCurrent();
}

void FurnitureDisplay::SetScroll() {
    if (current < std::ssize(slotList) && slotList[current]->Box().Shown()) scroll->ScrollTo(slotList[current]->Box());
}

void FurnitureDisplay::OnFrame() {
    UiSystem& ui = Use<UiSystem>();
    if (ui.TakeCancel()) return inventoryOpen ? CloseInventory() : MireloGlobal::player()->ToggleInventory();
    // Restores a selection that was lost or hidden, but not over an open grid, where OpenInventory
    // cleared it on purpose.
    if (!inventoryOpen && !(ui.SelectedObject() && ui.SelectedObject()->ActiveInHierarchy())) SelectCurrent();
}

void FurnitureDisplayInv::OpenInventory() {
    Owner().SetActive(true);
    inv->deleteAllItems();
    for (const Item& piece : OwnedPieces(currentSet)) inv->addItemToInventory(piece.itemID, piece.itemValue);
    HookSlots(*inv);
    // Stays on the same slot if that still holds a piece after the refill, else goes to the first.
    Highlight(Current() ? m_CurSlot : 0);
    BeginInput();
}

bool FurnitureDisplayInv::UseItem() {
    // Read before the base call, which may change what the cursor is on. The removal below takes
    // this item ID, not a slot number.
    const int id = Current() ? Current()->item->itemID : 0;
    if (!UsingCursor::UseItem()) return false;
    MireloGlobal::inventory()->Furniture->RemoveAtIndex(id);
    return true;
}

void FurnitureDisplayInv::OnFrame() {
    if (JustOpened()) return;
    ReadMovement();
    if (Use<Input>().Pressed(InputAction::UISubmit)) ClickButton();
}

}  // namespace mirelo
