/*
 * Writes a pattern record to the two materials of a wall or floor, and runs the designer session
 * that edits it. The record lives in the clothes manager, in a slot picked by `floor`; edits
 * arrive through the designer's change event and are stored on closing. With storeys set up,
 * opening also remembers the camera's view, each frame reframes the papered surface, and closing
 * gives the view back. The wall's instance hands over to the floor's, and closes one side before
 * it opens the other.
 */
#include "game/items/house/cafe_wallpaper.h"

#include "engine/ui/widgets/button.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/items/house/cutaway/indoor_view.h"
#include "game/items/house/furnishing/editor_mouse.h"
#include "game/items/house/furnishing/piece_framing.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kRoomShiftShare = 0.1f;
// What the view shows of a wall: this wide, and between these heights over its floor, clear of the skirting and of
// the cut under the ceiling; of a floor, a square this wide.
constexpr float kWallShownMetres = 2.6f;
constexpr float kWallShownFrom = 0.2f, kWallShownTo = 2.2f;
constexpr float kFloorShownMetres = 3;
// Degrees down: a wall looked at from about the height of her eyes, with a little of the floor before it.
constexpr float kWallPitch = 15;

int SlotOf(bool floor) {
    return static_cast<int>(floor ? ItemSubType::Floor : ItemSubType::WallPaper);
}

std::array<UiButton*, 3> FirstButtons(const ClothesDesign& designer) {
    return {designer.designButton, designer.color1Button, designer.color2Button};
}

void ShowHud(bool shown) {
    if (ControlHUD* hud = MireloGlobal::controlHUD()) hud->ToggleVisible(shown);
}

/// Of the four ways out of a room that stands square to the world, the one most along `ahead`.
Vec3 SideMostAhead(Vec3 ahead) {
    // Only a strictly greater dot product replaces the best so far, so a tie, or a zero `ahead`,
    // keeps the earlier side. With 0.8 along kForward and 0.6 along kRight, kForward stays.
    Vec3 best = kForward;
    for (const Vec3& side : {kForward, -kForward, kRight, -kRight})
        if (Dot(side, ahead) > Dot(best, ahead)) best = side;
    return best;
}

// The two must overlap, or a minimum would pass its maximum.
Bounds ClippedTo(const Bounds& box, const Bounds& room) {
    return {glm::max(box.min, room.min), glm::min(box.max, room.max)};
}

}  // namespace

void CafeWallpaper::UpdateMat(Material& material, const MireloGradient& design) {
    WritePattern(material, design);
    // Scaled in place, so a shift of 0.5 becomes 0.05; once more without a fresh pattern would
    // make it 0.005.
    material.SetVector("_Pos", material.GetVector("_Pos") * kRoomShiftShare);
}

void CafeWallpaper::UpdateMats() const {
    for (const MaterialPtr& material : {matCut, matUncut})
        if (material) UpdateMat(*material, *designParams);
}

// Gives the manager's own pointer by reference, so that SaveChanges can replace the record kept
// there.
GradientPtr& CafeWallpaper::Record() const {
    return clothes->gradients[SlotOf(floor)];
}

void CafeWallpaper::SetDesign(GradientPtr design) {
    designParams = std::move(design);
    UpdateMats();
}

// In the second case the room's `designParams` become the manager's record, and the designer later
// opens on them.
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
    // An instance without a `floorDesign` comes straight here, with no tabs; the wall's gets here
    // only when the wall was opened last.
    open = true;
    ClothesDesign& designer = *colorPicker->design;
    designer.OpenDesignWallpaper(Record(), SlotOf(floor), matCut);
    designer.OnDesignChange.Listen(*this, &CafeWallpaper::SetDesign);
    UpdateMats();
    FreeMouse(&my_Cam::rotateOnRightButton);
    TakeView();
}

void CafeWallpaper::CloseDesign() {
    ShowHud(true);
    // From here OnFrame leaves the camera's offset alone, so the one given back below is not
    // overwritten.
    open = false;
    SaveChanges();
    colorPicker->design->CloseDesignWallPaper();
    HoldMouse(&my_Cam::rotateOnRightButton);
    GiveViewBack();
}

// The view

void CafeWallpaper::TakeView() {
    my_Cam* cam = MireloGlobal::cam();
    // Leaving `viewBefore` empty also keeps OnFrame and GiveViewBack from touching the camera, and
    // PaperedNear from dividing by a zero rise.
    if (!cam || !cam->target || storeyRise <= 0) return;
    viewBefore = ViewAnglesOf(*cam);
    offsetBefore = cam->offset;
    // The floor keeps the angles, but its framing moves the offset, so the view is saved for it
    // too.
    if (floor) return;
    facing = SideMostAhead(Flat(cam->Owner().Forward()));
    if (indoors) indoors->LookFlatter(kWallPitch);
    TurnViewTo(*cam, {YawOf(facing), kWallPitch});
}

void CafeWallpaper::GiveViewBack() {
    my_Cam* cam = MireloGlobal::cam();
    if (!cam || !viewBefore) return;
    cam->offset = offsetBefore;
    if (indoors) indoors->LookFlatter(std::nullopt);
    // Emptied as it is used, so that a second close does not turn the view again.
    TurnViewTo(*cam, *std::exchange(viewBefore, std::nullopt));
}

void CafeWallpaper::OnFrame() {
    my_Cam* cam = MireloGlobal::cam();
    if (!open || !viewBefore || !cam || !cam->target) return;
    cam->offset = OffsetBeside(*cam, PaperedNear(cam->target->Position()), panel, tabsBox);
}

Bounds CafeWallpaper::PaperedNear(Vec3 near) const {
    // Rounds to the nearest floor level: with a rise of 3 over a lowest floor at 0, a height of
    // 2.9 gives storey 1 and 1.4 gives storey 0.
    const int storey = std::clamp(RoundToInt((near.y - lowestStorey.min.y) / storeyRise), 0, storeys - 1);
    const Vec3 rise = kUp * (storeyRise * static_cast<float>(storey));
    const Bounds room{lowestStorey.min + rise, lowestStorey.max + rise};
    const Vec3 at = room.ClosestPoint(near);
    if (floor)
        return ClippedTo(Bounds::Around({at.x, room.min.y, at.z}, {kFloorShownMetres, 0, kFloorShownMetres}), room);
    // The face of the wall ahead, and the stretch of it straight before the point.
    const Vec3 face = room.Center() + facing * room.Size() * 0.5f;
    // `facing` lies along one axis, so its absolute value is 1 there and 0 elsewhere: that
    // coordinate comes from the wall, the others from the point. Facing -X in a room centred on x
    // = 4 and 6 wide, the wall is at x = 1.
    const Vec3 onWall = at * (Vec3(1) - glm::abs(facing)) + face * glm::abs(facing);
    const Vec3 along = Cross(kUp, facing) * (kWallShownMetres * 0.5f);
    Bounds shown;
    for (const float end : {-1.0f, 1.0f})
        for (const float height : {kWallShownFrom, kWallShownTo})
            shown.Include(Vec3(onWall.x, room.min.y + height, onWall.z) + along * end);
    // Near a corner the stretch is cut short: with a side wall 0.5 m away it reaches 0.5 m that
    // way instead of 1.3, and is 1.8 m wide.
    return ClippedTo(shown, room);
}

// Needs one side open, as SwitchTo checks first: with the wall's shut, it closes the floor's
// without asking.
void CafeWallpaper::CloseDesigner() {
    colorPicker->design->CloseDesignPicker();
    (open ? *this : *floorDesign).CloseDesign();
    // Otherwise Up would still lead to a tab that is about to be hidden.
    for (UiButton* button : FirstButtons(*colorPicker->design)) button->Link(UiDirection::Up, nullptr);
    tabs->SetActive(false);
}

bool CafeWallpaper::PickerShown() const {
    return colorPicker->Shown() || colorPicker->design->designPicker->ActiveInHierarchy();
}

void CafeWallpaper::SwitchTo(bool wall) {
    // Comes before `lastOpen` changes, and saves the side being left. Asking for the side already
    // open closes and reopens it.
    if (DesignerShown()) CloseDesigner();
    lastOpen = wall;
    OpenDesign();
}

void CafeWallpaper::ShowTabs() const {
    tabs->SetActive(true);
    wallpaperButton->colors.normal = lastOpen ? openTabColor : kWhite;
    floorButton->colors.normal = lastOpen ? kWhite : openTabColor;
    // Up from the designer leads to the tab of the side that is not open.
    SetNav(lastOpen ? *floorButton : *wallpaperButton);
}

void CafeWallpaper::SetNav(UiButton& target) const {
    for (UiButton* button : FirstButtons(*colorPicker->design)) button->Link(UiDirection::Up, &target);
}

}  // namespace mirelo
