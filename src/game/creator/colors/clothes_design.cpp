/*
 * Edits one pattern record in place and paints it on a surface, which is either a renderer or a
 * material handed in by the caller. Both ways of opening meet in `Edit`, which loads the record
 * into the controls. After that, a setter writes into `current` and calls `UpdateDesign`, which
 * repaints the material and then tells the listeners. The motif grid is a second mode on top of
 * the controls: it takes over the tab and cancel actions, and `shownCategory` is -1 while it is
 * closed.
 */
#include "game/creator/colors/clothes_design.h"

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/creator/colors/dye.h"
#include "game/input_action.h"
#include "game/presentation/ui/small_widgets.h"

namespace mirelo {
namespace {

constexpr Color kOtherCategory{0.5f, 0.5f, 0.5f, 1};
constexpr Vec3 kLockScale{0.4f, 0.5f, 1};

}  // namespace

void ClothesDesign::OpenDesign(Renderer& newTarget, GradientPtr g, int clothingSlot) {
    TakeTarget(newTarget, *designMaterial, clothingSlot);
    Edit(std::move(g));
}

void ClothesDesign::OpenDesignWallpaper(GradientPtr g, int /*clothingSlot*/, MaterialPtr mat) {
    // No renderer is taken over here: the pattern is written straight into the caller's material,
    // so whatever shares that material changes with it.
    target = nullptr;
    currentMat = std::move(mat);
    Edit(std::move(g));
}

void ClothesDesign::Edit(GradientPtr g) {
    // Comes before `MarkNewMotifs` and before the grid can be opened, so that cells are filled
    // from up-to-date unlocks.
    CheckUnlocks();
    designPicker->SetActive(false);
    MarkNewMotifs();
    Show(*designButton);
    // Dropped before the `UpdateDesign` below raises the event, so listeners of an earlier opening
    // never hear about this record.
    OnDesignChange.RemoveAllListeners();
    current = std::move(g);
    MakeOpaque();
    // The record is shared with the caller, so opening the editor already turns it into a pattern,
    // even if no control is touched.
    current->IsGradient = false;
    current->isDesign = true;
    scale.Show(current->d_Scale);
    spacing.Show(current->d_Spacing);
    rotation.Show(current->d_Rot);
    rotrand.Show(current->d_RotRand);
    spin.Show(current->d_Spin);
    posX.Show(current->pos.x);
    posY.Show(current->pos.y);
    colrand.Show(current->d_ColRand);
    flipTog->SetOnSilently(current->d_FlipAlt);
    offTog->SetOnSilently(current->d_OffAlt);
    UpdateDesign();
}

void ClothesDesign::CloseDesign() {
    Hide();
}

// Repaints before raising the event, so a listener finds the material already up to date.
void ClothesDesign::UpdateDesign() {
    designSquare->sprite = MotifAt(current->d_Category, current->d_Slot).image;
    ShowColors();
    if (currentMat) UpdateMat(*currentMat);
    MarkChosenCell();
    OnDesignChange.Raise(current);
}

void ClothesDesign::UpdateMat(Material& mat, const MireloGradient& record) {
    WritePattern(mat, record);
}

TexturePtr ClothesDesign::GetDesign(int category, int slot) {
    return MotifAt(category, slot).texture();
}

void ClothesDesign::SetDesign(int cat, int slot) {
    current->d_Category = cat;
    current->d_Slot = slot;
    UpdateDesign();
}

// `setting` refers to a field of `current`, so the assignment changes the record itself before the
// dial shows it and the surface is repainted.
void ClothesDesign::Set(float& setting, const Dial& dial, float value) {
    dial.Show(setting = value);
    UpdateDesign();
}

void ClothesDesign::SetFlip(bool on) {
    current->d_FlipAlt = on;
    UpdateDesign();
}

void ClothesDesign::SetOffset(bool on) {
    current->d_OffAlt = on;
    UpdateDesign();
}

void ClothesDesign::FastSlider(bool right) {
    UiSlider* slider = SelectedSlider();
    // The rotation slider moves by half the step of the others, 0.125 against 0.25, and the sign
    // gives the direction. Nothing happens while no slider is selected.
    if (slider) Jump(*slider, (slider == rotation.slider ? 0.125f : 0.25f) * (right ? 1 : -1));
}

// The motif grid

void ClothesDesign::OpenDesignPicker() {
    cGroup->interactable = false;
    firstFrame = true;
    designPicker->SetActive(true);
    SelectCategory(curCat);
}

void ClothesDesign::SelectCategory(int cat) {
    // A page's motifs stop being new when it is left, not when it is opened, so their marks can be
    // seen meanwhile. Going from page 1 to page 2 clears page 1; page 2 keeps its marks until the
    // next change or until the grid closes.
    if (shownCategory != cat) SeeCategory(shownCategory);
    shownCategory = curCat = cat;
    for (int index = 0; index < std::ssize(categoryButtons); ++index) {
        categoryButtons[index]->colors.normal = index == cat ? kWhite : kOtherCategory;
        categoryMarkers[index]->SetActive(index == cat);
    }
    for (int index = 0; index < std::ssize(pickerSlots); ++index) FillCell(pickerSlots[index], cat, index);
    MarkChosenCell();
    MarkNewMotifs();
    pickerSlots.front().button->Select();
}

void ClothesDesign::FillCell(DesignSlot& cell, int category, int index) {
    // `used` guards the lookups that follow: with 10 motifs, cell 12 is past the end and must not
    // index the list. The cell is then hidden, while a locked motif keeps its cell but shows the
    // lock.
    const bool used = index < std::ssize(categories.at(category));
    const bool unlocked = used && categories[category][index].unlocked;
    // With -1 in both fields, an empty or locked cell cannot match the record's motif in
    // `MarkChosenCell`.
    cell.category = unlocked ? category : -1;
    cell.design = unlocked ? index : -1;
    cell.image->SetEnabled(used);
    // A page with fewer motifs than cells ends with them, rather than with blank tiles.
    cell.button->Owner().SetActive(used);
    cell.image->sprite = unlocked ? categories[category][index].image : lockedTexture;
    cell.image->Owner().SetLocalScale(unlocked ? Vec3(1) : kLockScale);
    if (cell.newMark) cell.newMark->SetActive(unlocked && categories[category][index].fresh);
    if (motifNames) motifNames->Rename(*cell.button, unlocked ? categories[category][index].NameField() : "");
    // Cells are reused by all pages, so the click set for the previous page must go first, or one
    // press would choose two motifs.
    cell.button->OnClick.RemoveAllListeners();
    if (unlocked) cell.button->OnClick.Listen(*this, &ClothesDesign::SetDesign, category, index);
}

void ClothesDesign::MarkChosenCell() const {
    for (const DesignSlot& cell : pickerSlots)
        cell.marker->SetActive(cell.category == current->d_Category && cell.design == current->d_Slot);
}

void ClothesDesign::MarkNewMotifs() const {
    const auto holdsNew = [](const std::vector<DesignTexture>& list) {
        return std::ranges::any_of(list, &DesignTexture::fresh);
    };
    for (int index = 0; index < std::ssize(categoryNewMarks); ++index)
        categoryNewMarks[index]->SetActive(holdsNew(categories.at(index)));
    if (designNewMark) designNewMark->SetActive(std::ranges::any_of(categories, holdsNew));
}

void ClothesDesign::SeeCategory(int cat) {
    if (cat < 0) return;
    for (DesignTexture& motif : categories.at(cat)) motif.fresh = false;
}

void ClothesDesign::Tab(bool right) {
    // The sum can fall one step outside the range, such as -1 when going left from 0, and
    // `FillCell` would throw on that index.
    SelectCategory(WrapIndex(curCat + (right ? 1 : -1), kMotifCategories));
}

void ClothesDesign::CloseDesignPicker() {
    cGroup->interactable = true;
    designPicker->SetActive(false);
    // Resetting to -1 lets the next opening call `SelectCategory` without clearing any page, as
    // `SeeCategory` ignores negative numbers.
    SeeCategory(std::exchange(shownCategory, -1));
    MarkNewMotifs();
    designButton->Select();
}

void ClothesDesign::ReadActions() {
    // While the grid is open the tab actions turn its pages instead of moving sliders, and the
    // slider hint stays as it was.
    if (designPicker->ActiveSelf()) return ReadGridActions();
    if (Use<Input>().Pressed(InputAction::UITabRight)) FastSlider(true);
    if (Use<Input>().Pressed(InputAction::UITabLeft)) FastSlider(false);
    KeepSelectionIn(Owner(), *designButton);
    slider25->SetActive(SelectedSlider() != nullptr);
}

void ClothesDesign::ReadGridActions() {
    if (Use<Input>().Pressed(InputAction::UITabRight)) Tab(true);
    if (Use<Input>().Pressed(InputAction::UITabLeft)) Tab(false);
    KeepSelectionIn(*designPicker, *pickerSlots.front().button);
    if (Use<UiSystem>().TakeCancel()) CloseDesignPicker();
}

}  // namespace mirelo
