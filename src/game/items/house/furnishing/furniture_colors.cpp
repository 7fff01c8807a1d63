/*
 * Keeps a table of the colour groups of each kind of furniture and lets the player dye them.
 * Selecting a piece opens a panel with one slot for each group; a slot opens the picker, and each
 * colour picked goes into the table and onto the piece in hand. Closing the panel, or resetting,
 * copies the piece's texture coordinates to the other pieces of its kind, while pieces loaded
 * later are dyed from the table.
 */
#include "game/items/house/furnishing/furniture_colors.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/input_action.h"
#include "game/items/house/furnishing/editor_mouse.h"
#include "game/items/house/furnishing/furniture_input.h"
#include "game/items/house/furnishing/furniture_piece.h"
#include "game/items/house/furnishing/piece_framing.h"
#include "game/items/house/my_cursor.h"
#include "game/items/item_database.h"
#include "game/items/pick_up_item.h"
#include "game/items/tools/icon_maker.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr const char* kUnnamedPartField = "Colour {count}";
constexpr std::string_view kPartPrefix = "Part ";

/// What the dot of a group dyes, or for a kind that names no parts, which dot it is.
std::string PartCaption(const FurnitureColor& kind, int group) {
    // With two named parts, group 1 takes the second name and group 2 is captioned by the number
    // 3.
    if (group < std::ssize(kind.parts)) return Translate(std::string(kPartPrefix) + kind.parts[group]);
    return TranslateCounted(kUnnamedPartField, group + 1);
}

void PointGroupAt(std::vector<Vec2>& uvs, const ColorGroup& group, Vec2 uv) {
    // Gathers the whole group on a single point, so it takes one flat colour whatever spread it
    // had in its cell.
    for (const int vertex : group.vertices) uvs.at(vertex) = uv;
}

}  // namespace

// The table

void FurnitureColors::BuildTable() {
    furniture.clear();
    // It points into the table just emptied, and so does whatever Find has returned: none of these
    // pointers may be kept over a rebuild.
    current = nullptr;
    for (const Item& item : ItemDatabase().itemList) {
        const MeshPtr mesh = PaletteMeshOf(item);
        if (!mesh || StandsApart(item)) continue;
        furniture.push_back({item.itemName, item.itemID, palette.GetGroups(*mesh), item.row["parts"].Texts()});
    }
}

void FurnitureColors::GetAllFurniture() {
    BuildTable();
    std::size_t total = 0;
    for (const FurnitureColor& kind : furniture) {
        total += kind.colorGroups.size();
        LogInfo("{} {}", kind.colorGroups.size(), kind.name);
    }
    LogInfo("FINISHED Total Color groups: {}", total);
}

FurnitureColor* FurnitureColors::Find(int itemID) {
    const auto found = std::ranges::find(furniture, itemID, &FurnitureColor::itemID);
    return found == furniture.end() ? nullptr : &*found;
}

void FurnitureColors::LoadFurniture(const PickUpItem& piece) {
    if (auto* renderer = piece.Owner().Get<MeshRenderer>()) DyeAsChosen(*renderer, piece.item.itemID);
}

void FurnitureColors::DyeAsChosen(MeshRenderer& renderer, int itemID) {
    const FurnitureColor* kind = Find(itemID);
    // A kind with no dyed group keeps the mesh it has, and no copy is made.
    if (!kind || !renderer.mesh || std::ranges::none_of(kind->colorGroups, &ColorGroup::modified)) return;
    std::vector<Vec2> uvs = renderer.mesh->uvs;
    // The groups hold vertex numbers of the kind's palette mesh, so the renderer's mesh must have
    // its vertices in the same order.
    for (const ColorGroup& group : kind->colorGroups)
        if (group.modified) PointGroupAt(uvs, group, palette.Pixel2UV(group.pixel));
    SetUVs(renderer, std::move(uvs));
}

void FurnitureColors::UpdateAllInstances(int itemID, const std::vector<Vec2>& uvs) const {
    for (const PickUpItem* piece : furnitureParent->GetAllInChildren<PickUpItem>())
        if (auto* renderer = piece->Owner().Get<MeshRenderer>(); renderer && piece->item.itemID == itemID)
            SetUVs(*renderer, uvs);
}

// The editor

bool FurnitureColors::PickerShown() const {
    return colorPicker && colorPicker->Shown();
}

void FurnitureColors::SelectObject(SceneObject& piece) {
    const auto* pickup = piece.Get<PickUpItem>();
    // SelectItem uses what Find returns without a test, so a kind that is not in the table has to
    // be turned away here.
    if (!pickup || !colorPicker || !Find(pickup->item.itemID)) return;
    currentMesh = piece.Get<MeshRenderer>();
    if (!currentMesh) return;
    SlotPanel->SetActive(true);
    SelectItem(pickup->item.itemID);
    Owner().Require<my_cursor>().ShowMarker(false);
    // Taken before FramePiece overwrites the offset; CloseFurniture puts it back.
    camDefault = MireloGlobal::cam()->offset;
    FramePiece();
    FreeMouse(&my_Cam::rotateOnLeftButton);
}

void FurnitureColors::SelectItem(int id) {
    ColorSlot = 0;
    current = Find(id);
    // The list is emptied before its buttons are destroyed, so it never holds one that is gone.
    for (const UiButton* old : std::exchange(colorSlots, {})) {
        old->Owner().SetActive(false);
        Destroy(old->Owner());
    }
    // Slots are made in the order of the groups, so a slot's number is also its group's index.
    // OpenColorPicker, SetColor and ShowSwatch rely on that.
    for (const ColorGroup& group : current->colorGroups)
        colorSlots.emplace_back(NewSlot(static_cast<int>(colorSlots.size()), group.color));
    if (!colorSlots.empty()) Use<UiSystem>().Select(colorSlots.front());
}

UiButton& FurnitureColors::NewSlot(int slotnum, Color color) {
    SceneObject& slot = slotTemplate.Instantiate(SlotContainer);
    slot.name += " " + std::to_string(slotnum + 1);
    slot.Require("Swatch").Require<UiImage>().color = color;
    if (SceneObject* caption = slot.Find("Caption")) caption->Require<UiText>().text = PartCaption(*current, slotnum);
    auto& button = slot.Require<UiButton>();
    button.OnClick.Listen(*this, &FurnitureColors::OpenColorPicker, slotnum);
    return button;
}

// The free part runs from the picture's left edge to the panel's, over its whole height.
void FurnitureColors::FramePiece() {
    my_Cam& cam = *MireloGlobal::cam();
    // Worked out anew at each call, so it follows changes in the view; without a mesh the last
    // offset stays.
    if (currentMesh) camOffset = OffsetBeside(cam, IconMaker::DrawnBounds(currentMesh->Owner()), framedBeside);
    cam.offset = camOffset;
}

void FurnitureColors::ShowSwatch(int slot) const {
    colorSlots[slot]->Owner().Require("Swatch").Require<UiImage>().color = current->colorGroups[slot].color;
}

void FurnitureColors::OpenColorPicker(int slot) {
    // Makes the next OnFrame pass without reading input, so that the press which opened the picker
    // does not close it again as a submit.
    firstFrame = true;
    ColorSlot = slot;
    const Vec2 texel = current->colorGroups[slot].pixel;
    prompts->SetActive(false);
    colorPicker->OpenPicker();
    colorPicker->CentreOn(texel);
    // The picker's currentUV is passed on as a texel, which SetColor divides by the palette's
    // size.
    colorPicker->OnColorChange.Listen(*this, [this](Color color) { SetColor(color, colorPicker->currentUV); });
}

void FurnitureColors::SetColor(Color color, Vec2 texel) {
    ColorGroup& group = current->colorGroups[ColorSlot];
    group.color = color;
    group.pixel = texel;
    // The mark is what lets DyeAsChosen apply this colour to pieces loaded later. Other pieces
    // already standing change only in CloseFurniture.
    group.modified = true;
    std::vector<Vec2> uvs = currentMesh->mesh->uvs;
    PointGroupAt(uvs, group, palette.Pixel2UV(texel));
    SetUVs(*currentMesh, std::move(uvs));
    ShowSwatch(ColorSlot);
}

void FurnitureColors::CloseColorPicker() {
    colorPicker->ClosePicker();
    prompts->SetActive(true);
    Use<UiSystem>().Select(colorSlots[ColorSlot]);
}

void FurnitureColors::ResetColors() {
    if (!current || !currentMesh) return;
    for (int slot = 0; ColorGroup & group : current->colorGroups) {
        group.color = group.originalColor;
        group.pixel = group.originalPixel;
        group.modified = false;
        ShowSwatch(slot++);
    }
    // Goes back to the item's own mesh rather than undoing the dyes one by one. An id that the
    // item database does not know would throw here.
    currentMesh->mesh = PaletteMeshOf(ItemDatabase().getItemByID(current->itemID).value());
    UpdateAllInstances(current->itemID, currentMesh->mesh->uvs);
}

void FurnitureColors::CloseFurniture() {
    SlotPanel->SetActive(false);
    // Done while the slots still stand, as closing the picker selects the slot it was opened from.
    if (PickerShown()) CloseColorPicker();
    if (!current || !currentMesh) return;
    UpdateAllInstances(current->itemID, currentMesh->mesh->uvs);
    MireloGlobal::cam()->offset = camDefault;
    auto& mover = Owner().Require<my_cursor>();
    mover.ShowMarker(true);
    mover.inputs->firstFrame = true;
    HoldMouse(&my_Cam::rotateOnLeftButton);
}

void FurnitureColors::OnFrame() {
    // The exchange comes first, so the flag is cleared even on a frame when the editor is hidden.
    if (std::exchange(firstFrame, false) || !Shown()) return;
    const Input& input = Use<Input>();
    if (PickerShown()) {
        if (input.Pressed(InputAction::UISubmit) || input.Pressed(InputAction::UICancel)) CloseColorPicker();
        // Returns even after closing the picker, or the same cancel press would go on to close the
        // whole editor.
        return;
    }
    if (input.Pressed(InputAction::UIOption2)) ResetColors();
    // Framing must come before closing: the other way round, it would overwrite the camera offset
    // that CloseFurniture has just restored.
    FramePiece();
    if (input.Pressed(InputAction::UICancel)) CloseFurniture();
}

}  // namespace mirelo
