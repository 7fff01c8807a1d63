/*
 * Runs the hair panel: a grid of items that are worn through clothesUI, and three editors for
 * their colour, the palette, the gradient and the pattern. While one is open, newGradient is the
 * record being edited and currentMat the material that shows it. Changes arrive in SetColor,
 * SetGradient or SetDesign, which update both. The three methods that close an editor each go
 * through SaveChanges first, so closing keeps the edit and there is no cancelling.
 */
#include "game/creator/panels/char_creator_hair.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"

namespace mirelo {

// The grid

void CharCreatorHair::OpenHair() {
    Owner().SetActive(true);
    HookSlots(*inv);
    Highlight(-1);
    MarkEquipped();
    // Has to come before ColorIcons, which reads the record.
    newGradient = clothesUI->playerClothes->GetColor(currentType);
    ColorIcons();
}

void CharCreatorHair::CloseHair() {
    if (Owner().ActiveSelf() && colorPicker->Shown()) CloseColorPicker();
    Owner().SetActive(false);
}

void CharCreatorHair::MarkEquipped() {
    MarkEquipped(false);
    const int worn = clothesUI->playerClothes->GetItem(currentType);
    for (int slot = 0; slot < std::ssize(inv->Slots()); ++slot) {
        if (const ItemOnObject* view = inv->ViewAt(slot); !view || view->item->itemID != worn) continue;
        // The cursor goes to the worn item first, because the marker is placed at the cursor's
        // slot.
        Highlight(slot);
        MarkEquipped(true);
    }
}

// The marker is kept out of the slots, whose children are their items.
void CharCreatorHair::MarkEquipped(bool worn) const {
    equipIndicator->SetActive(worn);
    if (!worn) return;
    // The slot's rectangle is read next, so the layout must be up to date, also when the panel has
    // just been shown.
    Use<UiSystem>().UpdateLayout();
    equipIndicator->Require<UiRect>().screenPosition = inv->Slots().at(m_CurSlot)->Require<UiRect>().ScreenRect().Max();
}

void CharCreatorHair::UseItem() {
    const ItemOnObject* view = Current();
    if (!view) return;
    clothesUI->EquipClothes(*view->item, newGradient);
    // Asks what is worn now instead of assuming that the item went on.
    MarkEquipped(clothesUI->CheckEquipped(*view->item));
}

void CharCreatorHair::ColorIcons() const {
    for (int slot = 0; slot < std::ssize(inv->Slots()); ++slot)
        if (const ItemOnObject* view = inv->ViewAt(slot)) view->image->color = newGradient->color1;
}

void CharCreatorHair::OnFrame() {
    // The order matters. The flag is cleared whatever follows, and the frame it skips keeps the
    // press that opened the palette from being read again by ReadEditors. When ReadEditors returns
    // true, the grid gets no input.
    if (std::exchange(firstFrame, false) || clothesUI->ccMain->freezeControls || ReadEditors()) return;
    ReadMovement();
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UIOption)) return OpenTypePicker();
    if (input.Pressed(InputAction::UISubmit)) UseItem();
    if (input.Pressed(InputAction::Pause)) clothesUI->ccMain->CloseCreator();
}

// Colouring

bool CharCreatorHair::ReadEditors() {
    return colorPicker->ReadClosing({.palette = [this] { CloseColorPicker(); },
                                     .gradient = [this] { CloseGradient(); },
                                     .design = [this] { CloseDesign(); }});
}

void CharCreatorHair::OpenTypePicker() {
    colorPicker->OfferTypes(*clothesUI->playerClothes->GetColor(currentType));
    colorPicker->typeDesign->OnClick.Listen(*this, &CharCreatorHair::OpenDesign);
    colorPicker->typeGradient->OnClick.Listen(*this, &CharCreatorHair::OpenGradient);
    colorPicker->typeColor->OnClick.Listen(*this, &CharCreatorHair::OpenColorPicker);
}

Renderer* CharCreatorHair::BeginColouring() const {
    colorPicker->typePicker->SetActive(false);
    Use<UiSystem>().Select(nullptr);
    return clothesUI->previewClothes->DyedRenderer(currentType);
}

void CharCreatorHair::EditMaterial(MaterialPtr material) {
    currentMat = std::move(material);
    IgnoreLightColor(*currentMat);
}

void CharCreatorHair::OpenColorPicker() {
    firstFrame = true;
    Renderer* hair = BeginColouring();
    if (!hair) return;
    EditMaterial(Recoat(*hair, *ModelMaterialOf(*hair), true));
    // Shows the first colour plainly even if the hair had a gradient or a pattern. The record
    // itself becomes plain in SetColor, with the first change.
    WritePlain(*currentMat, newGradient->color1);
    colorPicker->OpenPicker();
    colorPicker->OnColorChange.Listen(*this, &CharCreatorHair::SetColor);
}

void CharCreatorHair::OpenGradient() {
    Renderer* hair = BeginColouring();
    if (!hair) return;
    GradientUI& editor = *colorPicker->gradient;
    editor.OpenGradient(*hair, clothesUI->playerClothes->GetColor(currentType), static_cast<int>(currentType));
    editor.OnGradientChange.Listen(*this, &CharCreatorHair::SetGradient);
    // Read after the editor has opened, so that changes go to the material the renderer has by
    // then.
    EditMaterial(hair->material);
}

void CharCreatorHair::OpenDesign() {
    Renderer* hair = BeginColouring();
    if (!hair) return;
    ClothesDesign& editor = *colorPicker->design;
    editor.OpenDesign(*hair, clothesUI->playerClothes->GetColor(currentType), static_cast<int>(currentType));
    editor.OnDesignChange.Listen(*this, &CharCreatorHair::SetDesign);
    EditMaterial(hair->material);
}

void CharCreatorHair::SetColor(Color color) {
    newGradient->MakePlain(color);
    WritePlain(*currentMat, color);
    ColorIcons();
}

void CharCreatorHair::SetGradient(const GradientPtr& record) {
    newGradient = record;
    // The record may also be marked as a design, and IsGradient comes before that. It is set
    // before UpdateMat, which reads the same record.
    newGradient->IsGradient = true;
    if (currentMat) GradientUI::UpdateMat(*currentMat, *record);
    ColorIcons();
}

void CharCreatorHair::SetDesign(const GradientPtr& record) {
    newGradient = record;
    if (currentMat) ClothesDesign::UpdateMat(*currentMat, *record);
}

void CharCreatorHair::SaveChanges() const {
    clothesUI->StoreColor(currentType, newGradient);
}

void CharCreatorHair::CloseColorPicker() {
    SaveChanges();
    colorPicker->ClosePicker();
}

void CharCreatorHair::CloseGradient() {
    SaveChanges();
    colorPicker->gradient->CloseGradient();
    // From here SetGradient and SetDesign skip the material, which no editor is showing any more,
    // until EditMaterial sets the next one.
    currentMat = nullptr;
}

void CharCreatorHair::CloseDesign() {
    SaveChanges();
    colorPicker->design->CloseDesign();
    currentMat = nullptr;
}

}  // namespace mirelo
