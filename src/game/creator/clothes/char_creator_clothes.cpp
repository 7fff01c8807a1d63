/*
 * Runs the clothes panel: a row for each slot, a grid for the row opened, and the colour editors
 * for what is worn there. Items and stored colours go to the player and the preview alike, and the
 * player's outfit decides whether an item counts as worn. OpenInventory fetches the slot's record
 * into newGradient, the editors change it, and closing one stores that record with both wearers,
 * which dyes their garments anew.
 */
#include "game/creator/clothes/char_creator_clothes.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/char_creator_inventory.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/input_action.h"

namespace mirelo {

std::string SlotField(ItemSubType slot) {
    return "Slot " + std::string(kItemSubTypeNames[static_cast<int>(slot)]);
}

void CharCreatorClothes::EquipClothes(const Item& item, GradientPtr itemGrad) {
    // Asked once, before the loop: the first pass changes what the player wears, so a second look
    // would send the preview the opposite way.
    const bool worn = CheckEquipped(item);
    for (ClothesManager* wearer : {playerClothes, previewClothes})
        worn ? wearer->UnequipItem(item) : wearer->EquipItem(item, itemGrad);
}

bool CharCreatorClothes::CheckEquipped(const Item& item) const {
    return playerClothes->CheckEquipped(item);
}

void CharCreatorClothes::StoreColor(ItemSubType slot, GradientPtr record) const {
    for (ClothesManager* wearer : {previewClothes, playerClothes}) {
        // Both wearers hold the same record from here on, so a later edit in place reaches both,
        // though a garment shows it only after UpdateColor.
        wearer->gradients[slot] = record;
        wearer->UpdateColor(slot);
    }
}

// The rows

void CharCreatorClothes::OnFirstFrame() {
    // All rows come before the links, since Row wraps by the length of slotList: with 5 rows,
    // index -1 is to give row 4, and index 5 row 0.
    for (int index = 0; index < std::ssize(slotTypes); ++index) NewSlot(slotTypes[index], index);
    // Up and down wrap round.
    for (int index = 0; index < std::ssize(slotList); ++index) {
        Row(index).Link(UiDirection::Up, &Row(index - 1));
        Row(index).Link(UiDirection::Down, &Row(index + 1));
    }
    SelectRow();
}

void CharCreatorClothes::NewSlot(ItemSubType subType, int index) {
    auto& row = rowTemplate.Instantiate(listContainer).Require<CharCreatorSlot>();
    row.slotType = subType;
    row.slotName->Owner().Require<LocalizedText>().SetField(SlotField(subType));
    row.slotButton->OnClick.Listen(*this, &CharCreatorClothes::OpenInventory, index);
    row.slotButton->OnSelect.Listen(*this, [this, index] { current = index; });
    slotList.emplace_back(row.Owner());
}

UiButton& CharCreatorClothes::Row(int index) const {
    return *slotList[WrapIndex(index, std::ssize(slotList))]->Require<CharCreatorSlot>().slotButton;
}

void CharCreatorClothes::SelectRow() const {
    if (!slotList.empty()) Row(current).Select();
}

void CharCreatorClothes::OpenClothes() {
    Owner().SetActive(true);
    SelectRow();
}

void CharCreatorClothes::CloseClothes() {
    if (inventoryOpen) clothesInventory->CloseInventory();
    Owner().SetActive(false);
    currentMat = nullptr;
    colorPicker->ClosePicker();
}

void CharCreatorClothes::OnFrame() {
    if (ccMain->freezeControls) return;
    const Input& input = Use<Input>();
    const bool cancelled = input.Pressed(InputAction::UICancel);
    if (inventoryOpen) {
        // While an editor or the type picker is up, cancel must not close the grid under it.
        const bool editing = colorPicker->AnyEditorShown() || colorPicker->typePicker->ActiveInHierarchy();
        if (cancelled && !editing) Use<UiSystem>().TakeCancel(), CloseInventory();
    } else if (input.Pressed(InputAction::Pause)) {
        if (colorPicker->Shown()) CloseColorPicker(CurrentType());
        ccMain->CloseCreator();
    }
}

// The grid

ItemSubType CharCreatorClothes::CurrentType() const {
    return clothesInventory->currentType;
}

void CharCreatorClothes::OpenInventory(int index) {
    current = index;
    Use<UiSystem>().Select(nullptr);
    // Set first, because CurrentType reads it from the grid. The record must follow before the
    // grid opens, as the icons are painted with its color1.
    clothesInventory->currentType = slotTypes.at(index);
    // This is the preview's record itself, not a copy, so SetColor changes it before anything is
    // stored.
    newGradient = previewClothes->GetColor(CurrentType());
    clothesInventory->OpenInventory();
}

void CharCreatorClothes::CloseInventory() {
    clothesInventory->CloseInventory();
    SelectRow();
    currentMat = nullptr;
    colorPicker->ClosePicker();
}

// Colouring

void CharCreatorClothes::OpenTypePicker() {
    if (!previewClothes->DyedRenderer(CurrentType())) return;
    colorPicker->OfferTypes(*playerClothes->GetColor(CurrentType()));
    colorPicker->typeColor->OnClick.Listen(*this, &CharCreatorClothes::OpenColorPicker);
    colorPicker->typeGradient->OnClick.Listen(*this, &CharCreatorClothes::OpenGradient);
    colorPicker->typeDesign->OnClick.Listen(*this, &CharCreatorClothes::OpenDesign);
}

void CharCreatorClothes::OpenColorPicker() {
    // The grid skips its next frame, so the press that chose a plain colour is not read there as
    // well.
    clothesInventory->firstFrame = true;
    colorPicker->typePicker->SetActive(false);
    Renderer* piece = previewClothes->DyedRenderer(CurrentType());
    if (!piece) return;
    // Set before the listener is added, since SetColor writes straight to currentMat. Only the
    // material turns plain here: the record keeps its gradient or pattern until SetColor runs, and
    // if it never does, closing the picker dyes the piece from the unchanged record again.
    currentMat = Recoat(*piece, *ModelMaterialOf(*piece), true);
    WritePlain(*currentMat, newGradient->color1);
    IgnoreLightColor(*currentMat);
    colorPicker->OpenPicker();
    colorPicker->OnColorChange.Listen(*this, &CharCreatorClothes::SetColor);
}

void CharCreatorClothes::SetColor(Color color) {
    newGradient->MakePlain(color);
    // Shows on the preview at once; the player's garment follows when closing the picker calls
    // StoreColor.
    WritePlain(*currentMat, color);
    clothesInventory->ColorIcons();
}

void CharCreatorClothes::OpenGradient() {
    colorPicker->typePicker->SetActive(false);
    if (Renderer* piece = previewClothes->DyedRenderer(CurrentType()))
        colorPicker->gradient->OpenGradient(*piece, newGradient, static_cast<int>(CurrentType()));
}

void CharCreatorClothes::OpenDesign() {
    colorPicker->typePicker->SetActive(false);
    if (Renderer* piece = previewClothes->DyedRenderer(CurrentType()))
        colorPicker->design->OpenDesign(*piece, newGradient, static_cast<int>(CurrentType()));
}

void CharCreatorClothes::SaveChanges() {
    StoreColor(CurrentType(), newGradient);
    clothesInventory->ColorIcons();
}

void CharCreatorClothes::CloseColorPicker(ItemSubType currentType) {
    StoreColor(currentType, newGradient);
    currentMat = nullptr;
    colorPicker->ClosePicker();
}

void CharCreatorClothes::CloseGradient() {
    SaveChanges();
    colorPicker->gradient->CloseGradient();
}

void CharCreatorClothes::CloseDesign() {
    SaveChanges();
    colorPicker->design->CloseDesign();
}

}  // namespace mirelo
