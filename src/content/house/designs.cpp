/*
 * Gives the café a wallpaper and a flooring design that can be changed while the game runs. Each
 * design takes over the model's materials of one name, replacing both the whole material and its
 * cut twin in the cutaway's pieces. The cutaway must therefore be in place first; it also supplies
 * the IndoorView that the framing needs. With a picker, the wallpaper gets tabs in the designer
 * that lead to either design, and both designs learn which parts of the screen are covered.
 */
#include "content/house/designs.h"

#include "content/kit/kit.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/script/data.h"
#include "engine/ui/ui_rect.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/items/house/cafe_wallpaper.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/cutaway/indoor_view.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

GradientPtr ReadDesign(const Data& row) {
    auto design = std::make_shared<MireloGradient>();
    design->isDesign = true;
    design->color1 = row["color"].Colour();
    design->color2 = row["background"].Colour();
    design->d_Slot = row["motif"].Int();
    design->d_Scale = row["scale"].Float();
    design->d_Spacing = row["spacing"].Float();
    design->d_RotRand = row["tumble"].Float();
    return design;
}

// Cloning keeps the plain material's other settings; the one created here only lends its shader.
MaterialPtr PatternLike(const Material& plain, const char* shader) {
    MaterialPtr material = plain.Clone();
    material->shader = Material::Create(shader)->shader;
    material->SetInt("_Mapping", 1);
    return material;
}

/// Takes over all that the café's model paints with the slot of that name.
CafeWallpaper& AddDesign(World& world, SceneObject& parent, const std::string& slot, ColorPickerUI* picker) {
    auto& design = parent.AddChild(slot).Add<CafeWallpaper>();
    design.colorPicker = picker;
    design.designParams = ReadDesign(Data::Load("house.lua")["designs"][slot]);
    design.clothes = world.hub.m_Player->Owner().Require<ClothesManager>();
    design.clothes->OnDesignsLoaded.Wire(design, &CafeWallpaper::LoadDesign);

    SceneObject& cafe = world.scene.Require("Cafe");
    for (MeshRenderer* renderer : cafe.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->material->name != slot) continue;
        // The first match is cloned and the later ones share that clone, so a change to it shows
        // on all of them. At least one renderer must use the slot's name, since matCut is made
        // from the result.
        if (!design.matUncut) design.matUncut = PatternLike(*renderer->material, "pattern");
        renderer->material = design.matUncut;
    }
    design.matCut = PatternLike(*design.matUncut, "cutaway_pattern");
    // Pieces keep their own pair of materials, so changing the renderers alone would leave the old
    // look in them. They are matched by the whole material, which still bears the slot's name.
    for (CutawayPart* part : cafe.GetAllInChildren<CutawayPart>(Inactive::Include))
        for (CutawayPart::Piece& piece : part->pieces)
            if (piece.whole->name == slot) piece = {piece.renderer, design.matUncut, design.matCut};
    return design;
}

/// It papers the café's storeys, and the view of it keeps clear of the designer's panel and the tabs.
void FrameInTheCafe(CafeWallpaper& design, const CafeWallpaper& wall, const SceneObject& designer) {
    const Spot room = VillageSpot("cafe");
    const float rise = VillageSpot("cafe.upstairs").position.y - room.position.y;
    const Vec3 half{room.size.x / 2, 0, room.size.y / 2};
    // The box runs from the ground floor up to the floor above, and the room's size.y is its depth
    // along z. The second storey is the same box raised by rise.
    design.lowestStorey = {room.position - half, room.position + half + kUp * rise};
    design.storeyRise = rise;
    design.storeys = 2;
    design.panel = designer.Require("Pattern Window").Require<UiRect>();
    design.tabsBox = wall.tabs->Require<UiRect>();
    design.indoors = designer.GetScene().Require("House").Require<IndoorView>();
}

void AddTabs(CafeWallpaper& wall, SceneObject& designer) {
    SceneObject& tabs = kit::Column(designer, "Room Tabs");
    kit::Box(tabs).Pin(Anchor::TopLeft, {kit::kScreenMargin, -kit::kScreenMargin});
    // FrameInTheCafe reads this for both designs, so the tabs must be made before it is called.
    wall.tabs = tabs;
    SceneObject& buttons = kit::Row(tabs, "Buttons");
    wall.wallpaperButton = kit::Button(buttons, "Walls", "house");
    wall.floorButton = kit::Button(buttons, "Floors", "paw");
    // One design papers the whole café: said here, a design tried upstairs is not a surprise downstairs.
    kit::Label(kit::Pill(tabs, "Whole Cafe"), "Every room, upstairs and down", kit::kSmallSize);
    wall.openTabColor = kit::kMint;
    wall.wallpaperButton->OnClick.Wire(wall, &CafeWallpaper::OpenWallpaper);
    wall.floorButton->OnClick.Wire(wall, &CafeWallpaper::OpenFloor);
    tabs.SetActive(false);
}

}  // namespace

CafeWallpaper& AddDesigns(World& world, ColorPickerUI* picker) {
    SceneObject& designs = world.scene.Add("Room Designs");
    CafeWallpaper& wall = AddDesign(world, designs, "Wallpaper", picker);
    wall.floorDesign = AddDesign(world, designs, "Flooring", picker);
    wall.floorDesign->floor = true;
    // Without a picker the designs still paint the café, but have no tabs and no framing. The
    // flooring is reached through the returned wallpaper's floorDesign.
    if (!picker) return wall;
    AddTabs(wall, picker->design->Owner());
    for (CafeWallpaper* design : {&wall, wall.floorDesign.Get()})
        FrameInTheCafe(*design, wall, picker->design->Owner());
    return wall;
}

}  // namespace mirelo
