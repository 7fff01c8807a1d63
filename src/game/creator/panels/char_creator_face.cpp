/*
 * Edits the face as a list of slots and copies each slot's texture and colour into the baker's
 * field for it, found by the slot's name. The panel has three levels, the list of rows, the grid
 * of one slot's choices and the palette, and OnFrame lets one of them read the input. The member
 * current ties them together: it is the place of the slot in both faceSlots and slotList, and must
 * be set before the grid, the marker or the palette is used. Textures are stored as soon as they
 * are chosen, colours when the palette is confirmed.
 */
#include "game/creator/panels/char_creator_face.h"

#include <algorithm>

#include "engine/core/index.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/face/texture_combine.h"
#include "game/input_action.h"
#include "game/items/inventory/slot_cursor.h"

namespace mirelo {
namespace {

using Baker = TextureCombine;

/// What lashes change to instead of coming off.
constexpr int kPlainLashes = 3;
constexpr int kColumns = 4;

/// Where a slot goes in the baker; either may be null.
struct Layer {
    std::string_view name;
    TexturePtr Baker::*texture;
    Color Baker::*color;
};

// The rows keep the order of FaceGroup, because EquipItem finds the lashes' name at kEyelash.
// LayerOf goes by name alone.
constexpr Layer kLayers[] = {
    {"EyeBase", nullptr, &Baker::Eye1Color},
    {"Eye", &Baker::Eye2Tex, &Baker::Eye2Color},
    {"EyeShine", &Baker::Eye3Tex, nullptr},
    {"Eyebrow", &Baker::EyebrowTex, &Baker::EyebrowColor},
    {"Eyelash", &Baker::EyelashTex, &Baker::EyelashColor},
    {"Mouth", &Baker::MouthTex, nullptr},
    {"Lips", &Baker::LipsTex, &Baker::LipsColor},
    {"Blush", &Baker::BlushTex, &Baker::BlushColor},
    {"Eyeline", &Baker::EyelinerTex, &Baker::EyelinerColor},
    {"Accessory1", &Baker::EyeshadowTex, &Baker::EyeshadowColor},
    {"Accessory2", &Baker::AccTex, &Baker::AccColor},
    {"Accessory3", &Baker::FrecklesTex, &Baker::FrecklesColor},
};

// An unknown name gives a Layer with null members, which callers test for and skip.
Layer LayerOf(const FaceSlot& slot) {
    const auto found = std::ranges::find(kLayers, slot.name, &Layer::name);
    return found == std::end(kLayers) ? Layer{} : *found;
}

}  // namespace

// The slots

void CharCreatorFace::Initialize() {
    if (!slotList.empty()) return;
    for (int index = 0; index < std::ssize(faceSlots); ++index) NewSlot(index);
    SetAll();
}

void CharCreatorFace::SetAll() {
    for (FaceSlot& slot : faceSlots) {
        // A stored choice that the slot has no texture for becomes none, as the lookup in
        // ApplyLayer would throw on it.
        if (!HasIndex(slot.textures, slot.slotCurrent)) slot.slotCurrent = FaceSlot::kNoLayer;
        ApplyLayer(slot);
    }
    InitiateColors();
    baker->UpdateFace();
    current = 0;
}

void CharCreatorFace::ApplyLayer(const FaceSlot& slot) const {
    if (const auto texture = LayerOf(slot).texture)
        (*baker).*texture = slot.slotCurrent < 0 ? nullptr : Texture::Load(slot.textures.at(slot.slotCurrent));
}

void CharCreatorFace::InitiateColors() const {
    for (const FaceSlot& slot : faceSlots)
        if (const auto color = LayerOf(slot).color) (*baker).*color = slot.color;
}

int CharCreatorFace::GetIndex(const std::string& targetTex) const {
    const FaceSlot& slot = faceSlots.at(current);
    const auto found = std::ranges::find(slot.textures, targetTex);
    return found == slot.textures.end() ? slot.slotCurrent : static_cast<int>(found - slot.textures.begin());
}

void CharCreatorFace::EquipItem(int texIndex) {
    ccMain->rebake = true;
    FaceSlot& slot = faceSlots.at(current);
    // Without the second test, -1 on an empty slot would equal slotCurrent below and put choice 3
    // on bare lashes.
    if (texIndex >= std::ssize(slot.textures) || (texIndex < 0 && slot.slotCurrent < 0)) return;
    // With choice 2 worn, 2 takes it off, 5 replaces it, and -1 passes both branches, so that 2 is
    // applied again. Lashes go to choice 3 instead of none, so they need at least four textures.
    if (texIndex == slot.slotCurrent) {
        slot.slotCurrent = slot.name == kLayers[kEyelash].name ? kPlainLashes : FaceSlot::kNoLayer;
    } else if (texIndex >= 0) {
        slot.slotCurrent = texIndex;
    }
    MarkEquipped();
    ApplyLayer(slot);
    InitiateColors();
    baker->UpdateFace();
}

// Place by place, the table says where to fetch from: the new place 0 takes the old slot 11, and
// the new place 7 the old slot 0. Call it once for slots in the earlier order, since a second pass
// would shuffle them again, and before Initialize, since rows take their labels from the order
// they are built in.
void CharCreatorFace::Reorder() {
    std::vector<FaceSlot> ordered;
    for (const int earlier : kEarlierFaceOrder) ordered.push_back(faceSlots.at(earlier));
    faceSlots = std::move(ordered);
}

// The rows

void CharCreatorFace::NewSlot(int index) {
    SceneObject& row = rowTemplate.Instantiate(listContainer);
    row.GetInChildren<LocalizedText>(Inactive::Include)->SetField(faceSlots[index].name);
    row.GetInChildren<UiButton>(Inactive::Include)->OnClick.Listen(*this, &CharCreatorFace::OpenInventory, index);
    slotList.emplace_back(row);
}

void CharCreatorFace::SelectRow() const {
    if (!slotList.empty()) Use<UiSystem>().SelectObject(slotList.at(current));
}

void CharCreatorFace::OpenFace() {
    Owner().SetActive(true);
    SelectRow();
}

void CharCreatorFace::CloseFace() {
    if (!Owner().ActiveSelf()) return;
    if (std::exchange(colorPickerOpen, false)) colorPicker->ClosePicker();
    CloseInventory();
    Owner().SetActive(false);
}

void CharCreatorFace::MoveVertical(float v) {
    current = WrapIndex(current + (v < 0 ? 1 : -1), static_cast<int>(slotList.size()));
    SelectRow();
}

void CharCreatorFace::OnFrame() {
    if (ccMain->freezeControls) return;
    // The palette opens over the grid and leaves inventoryOpen set, so it has to be asked first.
    if (colorPickerOpen) return ReadPalette();
    if (inventoryOpen) return ReadGrid();
    if (Use<Input>().Pressed(InputAction::Pause)) return ccMain->CloseCreator();
    EachStep(RepeatedSteps(InputAction::MoveVertical), [this](int along) { MoveVertical(along); });
}

// The grid

void CharCreatorFace::OpenInventory(int index) {
    current = index;
    inventoryOpen = true;
    ClearItems();
    faceInventory->SetActive(true);
    const FaceSlot& slot = faceSlots.at(index);
    for (int choice = 0; choice < std::ssize(slot.textures); ++choice) NewItem(slot, choice);
    // A slot without a choice starts at cell 0. Passing its -1 on would keep the cursor's place
    // from the last grid, which this one may not have.
    Highlight(std::max(slot.slotCurrent, 0));
    MarkEquipped();
}

void CharCreatorFace::NewItem(const FaceSlot& slot, int index) {
    SceneObject& cell = itemTemplate.Instantiate(faceInventory->Children().front());
    auto& item = cell.Require<CharCreatorFaceItem>();
    item.index = index;
    item.texture->sprite = ButtonPictureOf(slot.textures[index]);
    item.texture->color = slot.color;
    item.texture->Box().anchoredPosition += slot.imageOffset;
    item.button->OnClick.Listen(*this, &CharCreatorFace::EquipItem, index);
    itemList.emplace_back(cell);
}

void CharCreatorFace::CloseInventory() {
    inventoryOpen = false;
    faceInventory->SetActive(false);
    SelectRow();
}

void CharCreatorFace::ClearItems() {
    // The marker may be the child of a cell, and would be destroyed with it.
    equipIndicator->SetParent(faceInventory, Keep::LocalPose);
    for (SceneObject* cell : std::exchange(itemList, {})) Destroy(*cell);
}

void CharCreatorFace::MarkEquipped() const {
    const int chosen = faceSlots.at(current).slotCurrent;
    const bool shown = HasIndex(itemList, chosen);
    if (shown) equipIndicator->SetParent(itemList[chosen], Keep::LocalPose);
    equipIndicator->SetActive(shown);
}

// UISubmit is not read here: a choice arrives through the OnClick of the cell's button, which
// calls EquipItem.
void CharCreatorFace::ReadGrid() {
    EachStep(RepeatedSteps(InputAction::MoveHorizontal), [this](int across) { Move(across, 0); });
    EachStep(RepeatedSteps(InputAction::MoveVertical), [this](int along) { Move(0, along); });
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UICancel)) return CloseInventory();
    if (input.Pressed(InputAction::UIOption)) OpenColorPicker();
}

void CharCreatorFace::Highlight(int slot) {
    if (tempSlot) tempSlot->SetLocalScale(1);
    if (slot >= 0) m_CurSlot = slot;
    tempSlot = itemList.at(m_CurSlot);
    tempSlot->SetLocalScale(SlotCursor::kHighlightScale);
    Use<UiSystem>().SelectObject(tempSlot);
}

void CharCreatorFace::Move(float h, float v) {
    if (h != 0) WrapX(h > 0 ? 1 : -1);
    if (v != 0) WrapY(v < 0 ? 1 : -1);
    if (h != 0 || v != 0) Highlight(-1);
}

// Stays in the row, except that a step past the last cell goes to the first. With 10 cells, right
// from 3 gives 0, left from 4 gives 7, and right from 9 gives 0. Left from 8 gives 11, which the
// clamp turns into 9, as the last row is short.
void CharCreatorFace::WrapX(int num) {
    const int count = static_cast<int>(itemList.size());
    const int rowStart = m_CurSlot - m_CurSlot % kColumns;
    const int next = m_CurSlot + num >= count ? 0 : rowStart + WrapIndex(m_CurSlot + num, kColumns);
    m_CurSlot = std::clamp(next, 0, count - 1);
}

// Steps a whole row. With 12 cells, down from 10 gives 14, past the end, so it goes to 10 % 4 = 2;
// up from 1 gives -3, so it goes to 1 + 12 - 4 = 9. The clamp matters for grids of less than a
// row: with 3 cells, up from 0 gives -1, held at 0.
void CharCreatorFace::WrapY(int num) {
    const int count = static_cast<int>(itemList.size());
    const int next = m_CurSlot + kColumns * num;
    const int wrapped = next >= count ? m_CurSlot % kColumns : next < 0 ? m_CurSlot + count - kColumns : next;
    m_CurSlot = std::clamp(wrapped, 0, count - 1);
}

// The palette

FaceSlot& CharCreatorFace::EditedSlot() {
    return faceSlots.at(current == kIris ? kPupil : current == kPupil ? kIris : current);
}

void CharCreatorFace::OpenColorPicker() {
    // Starting from the stored colour lets a confirmation without any change keep it.
    newColor = EditedSlot().color;
    Use<UiSystem>().Select(nullptr);
    colorPicker->OpenPicker();
    colorPicker->OnColorChange.Listen(*this, &CharCreatorFace::SetColor);
    colorPickerOpen = true;
}

void CharCreatorFace::SetColor(Color color) {
    ccMain->rebake = true;
    newColor = color;
    if (const auto layerColor = LayerOf(EditedSlot()).color) (*baker).*layerColor = color;
    if (current == kIris && playerEyes && playerEyes->material != defaultEye)
        playerEyes->OwnMaterial().SetMainColor(color);
}

void CharCreatorFace::ReadPalette() {
    const Input& input = Use<Input>();
    const bool confirmed = input.Pressed(InputAction::UISubmit);
    if (!confirmed && !input.Pressed(InputAction::UICancel)) return;
    colorPickerOpen = false;
    colorPicker->ClosePicker();
    // Only a confirmation stores the colour. After a cancel the slot still has its old one, and
    // the SetColor below puts that back over what the palette was showing.
    if (confirmed) EditedSlot().color = newColor;
    SetColor(EditedSlot().color);
    Highlight(-1);
}

}  // namespace mirelo
