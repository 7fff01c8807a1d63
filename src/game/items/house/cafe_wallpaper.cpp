#include "game/items/house/cafe_wallpaper.h"

#include "engine/ui/widgets/button.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/items/house/furnishing/editor_mouse.h"

namespace mirelo {
namespace {

constexpr float kRoomShiftShare = 0.1f;

int SlotOf(bool floor) {
    return static_cast<int>(floor ? ItemSubType::Floor : ItemSubType::WallPaper);
}

std::array<UiButton*, 3> FirstButtons(const ClothesDesign& designer) {
    return {designer.designButton, designer.color1Button, designer.color2Button};
}

void ShowHud(bool shown) {
    if (ControlHUD* hud = MireloGlobal::controlHUD()) hud->ToggleVisible(shown);
}

}  // namespace

void CafeWallpaper::UpdateMat(Material& material, const MireloGradient& design) {
    WritePattern(material, design);
    material.SetVector("_Pos", material.GetVector("_Pos") * kRoomShiftShare);
}

void CafeWallpaper::UpdateMats() const {
    for (const MaterialPtr& material : {matCut, matUncut})
        if (material) UpdateMat(*material, *designParams);
}

GradientPtr& CafeWallpaper::Record() const {
    return clothes->gradients[SlotOf(floor)];
}

void CafeWallpaper::SetDesign(GradientPtr design) {
    designParams = std::move(design);
    UpdateMats();
}

void CafeWallpaper::LoadDesign() {
    // A record that was never designed leaves the room as it is.
    Record()->isDesign ? SetDesign(Record()) : SaveChanges();
}

void CafeWallpaper::SaveChanges() {
    Record() = designParams;
    UpdateMats();
}

void CafeWallpaper::OpenDesign() {
    ShowHud(false);
    if (floorDesign) {
        ShowTabs();
        if (!lastOpen) return floorDesign->OpenDesign();
    }
    open = true;
    ClothesDesign& designer = *colorPicker->design;
    designer.OpenDesignWallpaper(Record(), SlotOf(floor), matCut);
    designer.OnDesignChange.Listen(*this, &CafeWallpaper::SetDesign);
    UpdateMats();
    FreeMouse(&my_Cam::rotateOnRightButton);
}

void CafeWallpaper::CloseDesign() {
    ShowHud(true);
    open = false;
    SaveChanges();
    colorPicker->design->CloseDesignWallPaper();
    HoldMouse(&my_Cam::rotateOnRightButton);
}

void CafeWallpaper::CloseDesigner() {
    colorPicker->design->CloseDesignPicker();
    (open ? *this : *floorDesign).CloseDesign();
    for (UiButton* button : FirstButtons(*colorPicker->design)) button->Link(UiDirection::Up, nullptr);
    tabs->SetActive(false);
}

bool CafeWallpaper::PickerShown() const {
    return colorPicker->Shown() || colorPicker->design->designPicker->ActiveInHierarchy();
}

void CafeWallpaper::SwitchTo(bool wall) {
    if (DesignerShown()) CloseDesigner();
    lastOpen = wall;
    OpenDesign();
}

void CafeWallpaper::ShowTabs() const {
    tabs->SetActive(true);
    wallpaperButton->colors.normal = lastOpen ? openTabColor : kWhite;
    floorButton->colors.normal = lastOpen ? kWhite : openTabColor;
    SetNav(lastOpen ? *floorButton : *wallpaperButton);
}

void CafeWallpaper::SetNav(UiButton& target) const {
    for (UiButton* button : FirstButtons(*colorPicker->design)) button->Link(UiDirection::Up, &target);
}

}  // namespace mirelo
