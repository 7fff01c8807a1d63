/*
 * Dresses one person slot by slot: spawns garments on the body's bones and hats on the head, and
 * dyes them from the slot's colour record. Changes come down to PutOn and TakeOff, which keep
 * slots in step with the spawned objects; a worn item's id is read back from its object. Hat, hair
 * and accessory affect one another, so slots must be up to date before hair is fitted or a hat
 * seated. Records outlast garments, so the next one in a slot takes the same colour unless
 * EquipItem brings another.
 */
#include "game/creator/clothes/clothes_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/meshes/deformers.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/ui/ui_image.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/items/item_database.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/player/parts/hat.h"
#include "game/presentation/rendering/light_on_people.h"

namespace mirelo {
namespace {

constexpr int kHead = static_cast<int>(ItemSubType::Head);
constexpr int kAccessory = static_cast<int>(ItemSubType::Accessory);
constexpr int kHair = static_cast<int>(ItemSubType::Hair);
constexpr float kUnlockCheckSeconds = 3;
constexpr float kGlassesOutlineWidth = 15;

/// How far out each slot is worn.
constexpr std::array<int, kItemSubTypeCount> kLayers = {0, 0, 0, 0, 1, 0, 1, 2, 1, 1, 3, 1, 2, 0, 0, 3};

bool IsAlwaysWorn(int slot) {
    return slot == static_cast<int>(ItemSubType::Top) || slot == static_cast<int>(ItemSubType::BottomUnder);
}

// These are the two slots whose traits FittingModel reads, so a change in either means the hair
// has to be fitted again.
bool ShapesHair(int slot) {
    return slot == kHead || slot == kAccessory;
}

const Item& ItemOf(const SceneObject& worn) {
    return worn.Require<PickUpItem>().item;
}

// Inactive skins count too: a garment hidden by SetPlayerCat must still be found when TakeOff
// drops it from blendShapeSync.
SkinnedMeshRenderer* SkinOf(SceneObject& worn) {
    return worn.GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

}  // namespace

ColorRecords::ColorRecords() : records(std::make_shared<std::array<GradientPtr, kItemSubTypeCount>>()) {
    for (GradientPtr& record : *records) {
        record = std::make_shared<MireloGradient>();
        record->color2 = kBlack;
        record->d_Spacing = 7;
    }
}

void ClothesManager::OnFirstFrame() {
    // An outfit set before this frame stays, since SetClothes and MatchClothes raise dressed. A
    // preview is given no defaults here.
    if (!dressed && !isPreview) SetClothes(defaultClothes);
}

void ClothesManager::SetClothes(const std::vector<int>& itemIDs) {
    dressed = true;
    for (int slot = 0; slot < std::min<int>(kItemSubTypeCount, itemIDs.size()); ++slot) EquipById(itemIDs[slot], slot);
    if (itemIDs.size() >= kItemSubTypeCount && colorPicker)
        After(kUnlockCheckSeconds, [this] { colorPicker->design->DelayCheck(); });
}

void ClothesManager::MatchClothes(const std::vector<int>& itemIDs) {
    dressed = true;
    for (int slot = 0; slot < kItemSubTypeCount; ++slot) {
        const int wanted = slot < std::ssize(itemIDs) ? itemIDs[slot] : kNothing;
        // Equip would take off an item that is already on, so only slots that differ are touched.
        // Passing false keeps the default top from filling a slot that should end up empty.
        if (GetItem(slot) != wanted) UnequipItem(slot, false), EquipById(wanted, slot);
        UpdateColor(slot);
    }
}

std::vector<int> ClothesManager::GetClothes() const {
    std::vector<int> ids;
    for (int slot = 0; slot < kItemSubTypeCount; ++slot) ids.push_back(GetItem(slot));
    return ids;
}

int ClothesManager::GetItem(int type) const {
    return slots.at(type) ? ItemOf(*slots[type]).itemID : kNothing;
}

bool ClothesManager::CheckEquipped(const Item& item) const {
    return std::ranges::count(GetClothes(), item.itemID) > 0;
}

Renderer* ClothesManager::DyedRenderer(ItemSubType type) const {
    SceneObject* worn = CheckEquipped(type);
    return worn ? DyedPiece(*worn) : nullptr;
}

void ClothesManager::DyeIcon(UiImage& icon, const Item& item) const {
    if (item.itemType != ItemType::Clothes) return;
    icon.material = MaskedIconMaterial(item.itemID);
    icon.color = gradients[item.itemSubType]->color1;
}

// Putting on and taking off

void ClothesManager::EquipItem(const Item& item, GradientPtr itemGrad) {
    // Comes before Equip, as PutOn dyes from the slot's record. A null itemGrad leaves the record
    // as it was.
    if (itemGrad) gradients[item.itemSubType] = std::move(itemGrad);
    Equip(item, static_cast<int>(item.itemSubType));
}

void ClothesManager::EquipById(int id, int slotNum) {
    // A saved game may name anything for a slot.
    const auto item = ItemDatabase().getItemByID(id);
    if (item && static_cast<int>(item->itemSubType) == slotNum) Equip(*item, slotNum);
}

void ClothesManager::Equip(const Item& item, int slotNum) {
    if (item.itemType != ItemType::Clothes || item.modelName.empty()) return;
    // The same item again means taking it off. For the default top, UnequipItem clears the slot
    // and WearDefault calls back in here; the slot is empty by then, so the top goes on again and
    // the calls end.
    if (GetItem(slotNum) == item.itemID) {
        LogDebug("UNEQUIP {}", item.itemName);
        return UnequipItem(slotNum, true);
    }
    TakeOff(slotNum);
    PutOn(item, slotNum);
    if (ShapesHair(slotNum)) RefitHair();
}

void ClothesManager::PutOn(const Item& item, int slotNum) {
    SceneObject& worn = item.itemSubType == ItemSubType::Head ? PutOnHead(item) : PutOnBody(item);
    slots[slotNum] = worn;
    SeatHat();
    worn.SetLayerRecursively(isPreview ? layer::kUi : rootBone->layer);
    UpdateColor(slotNum);
    if (!isPreview) return;
    // UpdateColor did this for the dyed piece alone; the garment's other pieces need it as well.
    for (Renderer* piece : worn.GetAllInChildren<Renderer>(Inactive::Include)) IgnoreLightColor(piece->OwnMaterial());
}

// Nothing here adds a PickUpItem, so the hat's model has to carry one with its item, which ItemOf
// reads.
SceneObject& ClothesManager::PutOnHead(const Item& item) const {
    SceneObject& worn = item.itemModel.Instantiate(head);
    if (auto* soft = worn.Get<Deformable>(); soft && deformer) soft->deformers.emplace_back(deformer);
    worn.SetActive(!hatHidden);
    return worn;
}

void ClothesManager::SeatHat() const {
    SceneObject* worn = slots[kHead];
    if (!worn) return;
    // Hair that a hat does not press flat may stand higher than the head, as curls do.
    const bool onHair = slots[kHair] && !ItemOf(*worn).row["covers"].Bool(false);
    // A hatLift of 0.04 raises a hat without covers by 0.04 along kUp; with covers, or without
    // hair, the lift is 0. The pose is worked out from hatOffset each time, so repeated calls do
    // not add up.
    const float lift = onHair ? ItemOf(*slots[kHair]).row["hatLift"].Float(0) : 0;
    const Hat* hat = worn->Get<Hat>();
    worn->SetLocalPose(hatOffset + kUp * lift + (hat ? hat->localPos : Vec3()),
                       Euler(hatEulers + (hat ? hat->localEuler : Vec3())));
}

SceneObject& ClothesManager::PutOnBody(const Item& item) {
    SceneObject& worn = SpawnSkin(*rootBone, FittingModel(item));
    worn.name = item.itemName;
    worn.Add<PickUpItem>().item = item;
    LightAsAPerson(worn);
    if (!blendShapeSync) blendShapeSync = Owner().Get<BlendShapeSync>();
    if (SkinnedMeshRenderer* skin = SkinOf(worn); skin && blendShapeSync) blendShapeSync->AddObject(*skin);
    worn.SetActive(!playerCat);
    return worn;
}

/// Hair is swept clear of what is worn on the back, and pressed flat under a hat that covers the head.
std::string ClothesManager::FittingModel(const Item& item) const {
    const auto wears = [this](int slot, const char* trait) {
        return slots[slot] && ItemOf(*slots[slot]).row[trait].Bool(false);
    };
    // Take hair with model A, and a swept row with model B but no underHat. With an accessory that
    // is onBack it gives B, even under a covering hat, since underHat is read from the row chosen.
    // Without one, a covering hat gives the hair's own underHat, or A if it has none.
    const Data swept = item.row["swept"];
    const Data row = swept && wears(kAccessory, "onBack") ? swept : item.row;
    const std::string model = row["model"].Text(item.modelName);
    return wears(kHead, "covers") ? row["underHat"].Text(model) : model;
}

void ClothesManager::RefitHair() {
    if (!slots[kHair]) return;
    // A copy, because TakeOff destroys the object that holds the item. Equip would not do here: it
    // would see the same id and take the hair off.
    const Item hair = ItemOf(*slots[kHair]);
    TakeOff(kHair);
    PutOn(hair, kHair);
}

void ClothesManager::UnequipItem(const Item& item) {
    for (int slot = 0; slot < kItemSubTypeCount; ++slot)
        if (GetItem(slot) == item.itemID) UnequipItem(slot, true);
}

void ClothesManager::UnequipItem(int slotNum, bool justUnequip) {
    if (!slots.at(slotNum)) return;
    // The slot is emptied first, so the hair is fitted without this item, and the hat settles
    // without the lift of hair just removed.
    TakeOff(slotNum);
    if (ShapesHair(slotNum)) RefitHair();
    if (slotNum == kHair) SeatHat();
    if (justUnequip && IsAlwaysWorn(slotNum)) WearDefault(slotNum);
}

void ClothesManager::TakeOff(int slotNum) {
    SceneObject* worn = std::exchange(slots.at(slotNum), nullptr);
    if (!worn) return;
    if (const SkinnedMeshRenderer* skin = SkinOf(*worn); skin && blendShapeSync) blendShapeSync->RemoveObject(*skin);
    worn->SetActive(false);
    Destroy(*worn);
}

void ClothesManager::HideHat(bool hidden) {
    hatHidden = hidden;
    if (slots[kHead]) slots[kHead]->SetActive(!hidden);
}

void ClothesManager::SetPlayerCat(bool on) {
    // Remembered for PutOnBody, so that garments put on meanwhile stay hidden too.
    playerCat = on;
    for (int slot = 0; slot < kItemSubTypeCount; ++slot)
        if (slots[slot] && slot != kHead) slots[slot]->SetActive(!on);
}

// Colours

void ClothesManager::UpdateColor(int slotNum) const {
    if (Renderer* piece = DyedRenderer(static_cast<ItemSubType>(slotNum)))
        SetColor(*piece, *gradients[slotNum], slotNum);
}

void ClothesManager::SetColor(Renderer& render, const MireloGradient& newGrad, int clothingSlot) const {
    Dye(render, newGrad, clothingSlot == kHead);
    SetLayer(*render.material, clothingSlot);
    if (isPreview) {
        IgnoreLightColor(*render.material);
    } else if (clothingSlot == static_cast<int>(ItemSubType::AccEyes)) {
        render.material->SetFloat("_Outline_Width", kGlassesOutlineWidth);
    }
}

void ClothesManager::SetLayer(Material& mat, int slot) {
    // Slot 10, for one, gets 3 and slot 7 gets 2; a slot outside the table makes at throw.
    mat.SetInt("_layer", kLayers.at(slot));
}

}  // namespace mirelo
