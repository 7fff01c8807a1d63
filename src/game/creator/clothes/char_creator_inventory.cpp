/*
 * Fills a grid with the owned garments of one slot, and puts on or takes off the one under the
 * cursor. What is worn and the colour in hand live in clothesUI, which must have newGradient and
 * this grid's currentType set before OpenInventory runs. In a frame, an open colour editor comes
 * before the grid's own movement and presses.
 */
#include "game/creator/clothes/char_creator_inventory.h"

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void CharCreatorInventory::OpenInventory() {
    clothesUI->inventoryOpen = true;
    Owner().SetActive(true);
    // The press that opened the grid is not for it.
    firstFrame = true;
    if (!std::exchange(slotsHooked, true)) HookSlots(*inv);
    inv->deleteAllItems();
    for (const auto& item : MireloGlobal::inventory()->Clothes->getItemList())
        if (item->itemSubType == currentType) inv->addItemToInventory(item->itemID, 1);
    inv->updateItemList();
    Highlight();
    MarkEquipped();
    ColorIcons();
}

void CharCreatorInventory::CloseInventory() {
    Owner().SetActive(false);
    clothesUI->inventoryOpen = false;
}

void CharCreatorInventory::UseItem() {
    const ItemOnObject* view = Current();
    if (!view) return;
    clothesUI->EquipClothes(*view->item, clothesUI->newGradient);
    // Asks afresh, since EquipClothes takes off an item that was worn, and a default top may have
    // come straight back on.
    MarkEquipped(clothesUI->CheckEquipped(*view->item));
}

void CharCreatorInventory::MarkEquipped(bool equipped) const {
    equipIndicator->SetActive(equipped);
    if (equipped) equipIndicator->SetParent(inv->Slots().at(m_CurSlot), Keep::LocalPose);
}

void CharCreatorInventory::MarkEquipped() {
    // Hidden first: with nothing worn GetItem gives -1, no slot matches, and the mark stays away.
    MarkEquipped(false);
    for (int slot = 0; slot < std::ssize(inv->Slots()); ++slot) {
        const ItemOnObject* view = inv->ViewAt(slot);
        // Highlight comes first, because MarkEquipped(true) hangs the mark on the cursor's slot.
        if (view && view->item->itemID == clothesUI->playerClothes->GetItem(currentType))
            Highlight(slot), MarkEquipped(true);
    }
}

void CharCreatorInventory::ColorIcons() const {
    for (int slot = 0; slot < std::ssize(inv->Slots()); ++slot)
        if (const ItemOnObject* view = inv->ViewAt(slot)) view->image->color = clothesUI->newGradient->color1;
}

bool CharCreatorInventory::ReadEditorActions() {
    return clothesUI->colorPicker->ReadClosing({.palette = [this] { clothesUI->CloseColorPicker(currentType); },
                                                .gradient = [this] { clothesUI->CloseGradient(); },
                                                .design = [this] { clothesUI->CloseDesign(); }});
}

void CharCreatorInventory::OnFrame() {
    // Clears firstFrame and stops there, so on that frame not even the editors read input. Later,
    // a true from ReadEditorActions keeps the grid still.
    if (std::exchange(firstFrame, false) || ReadEditorActions()) return;
    ReadMovement();
    if (Use<Input>().Pressed(InputAction::UIOption)) clothesUI->OpenTypePicker();
    if (Use<Input>().Pressed(InputAction::UISubmit)) UseItem();
}

}  // namespace mirelo
