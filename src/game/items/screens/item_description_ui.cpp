#include "game/items/screens/item_description_ui.h"

#include <algorithm>
#include <optional>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/dye.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/furnishing/furniture_piece.h"
#include "game/items/house/my_cursor.h"
#include "game/items/item.h"
#include "game/items/item_database.h"
#include "game/items/tools/icon_maker.h"
#include "game/layers.h"
#include "game/player/potions/potion_id.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

/// In degrees: how far the camera looks down on a model, and where the model's turn begins.
struct Orientation {
    float pitch;
    float yaw;
};

constexpr Orientation kUpright{18, 155};
constexpr Orientation kFromAbove{60, 155};
constexpr Orientation kBottle{10, 165};
constexpr Orientation kToy{22, 140};
constexpr Orientation kCard{14, 160};
constexpr Orientation kHat{20, 160};
constexpr Orientation kGarment{10, 160};
constexpr float kFlatShare = 0.2f;  // of its width, the height below which a thing is flat
constexpr float kLongShare = 2.5f;  // of its other sizes, the length above which a thing is long
constexpr float kLongTiltDegrees = 40;
constexpr float kLongYaw = 110;  // side on, with a little of its near end
// Of its width, the length above which a thing that turned round would show its small end half the time.
constexpr float kOblongShare = 1.8f;
constexpr float kSwayDegrees = 35;
constexpr float kSwaySeconds = 7;  // to and fro
constexpr float kSwayCloser = 0.85f;
constexpr int kFeatherWand = 57;
constexpr float kWandDropMetres = 0.5f;  // too tall for a camera that does not frame it
constexpr float kStandBack = 3;          // sizes
constexpr float kFarClipMetres = 50;

Orientation OrientationOf(const Item& item, bool flat) {
    if (flat) return kFromAbove;
    switch (item.itemType) {
        case ItemType::Potion: return kBottle;
        case ItemType::Toy: return kToy;
        case ItemType::Recipe: return kCard;
        case ItemType::Clothes: return item.itemSubType == ItemSubType::Head ? kHat : kGarment;
        default: return kUpright;
    }
}

/// A long thin thing, as a broom, turning level would be a blob whenever its end faced the camera; raised at one end,
/// its length always shows.
std::optional<Quat> TiltOfLong(Vec3 extent) {
    const bool alongZ = extent.z >= extent.x;
    const float length = alongZ ? extent.z : extent.x;
    const float others = std::max(extent.y, alongZ ? extent.x : extent.z);
    if (length < others * kLongShare) return std::nullopt;
    return alongZ ? Euler(-kLongTiltDegrees, 0, 0) : Euler(0, 0, kLongTiltDegrees);
}

/// The yaw that shows a level thing side on, with a little of its near end, when it is much longer than it is wide.
std::optional<float> SideOnYaw(Vec3 extent) {
    const float length = std::max(extent.x, extent.z), width = std::min(extent.x, extent.z);
    if (length < width * kOblongShare) return std::nullopt;
    return extent.z >= extent.x ? kLongYaw : kLongYaw - 90;
}

}  // namespace

void ItemDescriptionUI::SetItem(const Item* item, bool showPrice) {
    icon->sprite = item ? item->itemIcon : Sprite();
    icon->SetEnabled(item);
    name->text = item ? ItemDatabase().GetLocalizedName(*item, Use<Localization>().Language()) : "";
    description->text = item ? Describe(*item) : "";
    priceTag->Owner().Parent()->SetActive(item && showPrice);
    if (item) priceTag->text = MoneyText(item->price);
    ClearPreview();
    if (item && UICamTarget) autofit ? FitCam(*item) : PlaceUnframed(*item);
    OnShow.Raise(item);
}

void ItemDescriptionUI::SetSoldOut(const Item& item) {
    SetItem(&item, true);
    priceTag->text = Translate("Sold out");
}

std::string ItemDescriptionUI::Describe(const Item& item) const {
    std::string text = ItemDatabase().GetLocalizedDesc(item, Use<Localization>().Language());
    if (item.itemType != ItemType::Potion || text.empty()) return text;
    if (item.itemID == potion_id::kAnimalSize)
        text += Translate(Story().GetEntryState(flyingQuest, 1) == QuestState::Success ? "yesbirds" : "nobirds");
    // With no count on the tile, a player would look for one bottle fewer after each use.
    return text + "\n" + Translate("Never runs out.");
}

void ItemDescriptionUI::ClearPreview() {
    if (cam) cam->SetEnabled(false);
    if (baseSkin) baseSkin->Owner().SetActive(false);
    if (!previewObject) return;
    previewObject->SetActive(false);
    Destroy(*previewObject);
    previewObject = nullptr;
}

// Only the item's looks are spawned, so that nothing in the panel falls, walks off or can be used.
SceneObject& ItemDescriptionUI::SpawnPreview(const Item& item) {
    if (!cam->targetTexture) OnCameraNeeded.Raise();
    previewObject = UICamTarget->AddChild("Preview");
    SceneObject& model = SpawnModel(*previewObject, item.modelName);
    TintForShow(model.Require<ModelInstance>(), item);
    DyeAsWorn(model, item);
    DyeAsPlaced(model, item);
    for (MeshRenderer* part : model.Require<ModelInstance>().renderers)
        if (part) part->OwnMaterial().state.cull = Cull::Off;
    cam->SetEnabled(true);
    return model;
}

// A garment takes the colour of its slot, so it shows as it will come.
void ItemDescriptionUI::DyeAsWorn(SceneObject& model, const Item& item) const {
    if (!wearer || item.itemType != ItemType::Clothes) return;
    if (MeshRenderer* piece = DyedPiece(model))
        Dye(*piece, *wearer->GetColor(item.itemSubType), item.itemSubType == ItemSubType::Head);
}

// The player's colours belong to the kind, so its picture shows the colours that a piece of it will come in.
void ItemDescriptionUI::DyeAsPlaced(SceneObject& model, const Item& item) const {
    if (item.itemType != ItemType::Furniture) return;
    const Ref<my_cursor> furniture = MireloGlobal::furniture();
    if (!furniture || !furniture->furnitureColors) return;
    const MeshPtr dyed = PaletteMeshOf(item);
    for (MeshRenderer* part : model.Require<ModelInstance>().renderers)
        if (part && dyed && part->mesh == dyed) furniture->furnitureColors->DyeAsChosen(*part, item.itemID);
}

void ItemDescriptionUI::PlaceUnframed(const Item& item) {
    SpawnPreview(item);
    previewObject->SetLayerRecursively(layer::kUi);
    if (item.itemID == kFeatherWand) previewObject->SetPosition(UICamTarget->Position() - kUp * kWandDropMetres);
}

bool ItemDescriptionUI::DressBaseSkin(const Item& item, SceneObject& model) {
    const auto skins = model.GetAllInChildren<SkinnedMeshRenderer>();
    if (!baseSkin || item.itemType != ItemType::Clothes || skins.empty()) return false;
    baseSkin->Owner().SetActive(true);
    baseSkin->Owner().SetLayerRecursively(layer::kIconStudio);
    SceneObject& body = *baseSkin->Owner().Parent();
    body.SetPose(model.Position(), model.Rotation());
    for (SkinnedMeshRenderer* skin : skins)
        for (Ref<SceneObject>& bone : skin->bones)
            if (SceneObject* worn = body.Find(bone->name)) bone = worn;
    return true;
}

void ItemDescriptionUI::FitCam(const Item& item) {
    SceneObject& model = SpawnPreview(item);
    previewObject->SetLayerRecursively(layer::kIconStudio);
    const bool worn = DressBaseSkin(item, model);
    const Vec3 lying = IconMaker::DrawnBounds(model).Size();
    const bool flat = lying.y < std::max({lying.x, lying.y, lying.z}) * kFlatShare;
    // Furniture and clothes show as they stand or are worn; a flat thing is looked down on instead.
    const bool loose = item.itemType != ItemType::Furniture && item.itemType != ItemType::Clothes;
    const auto tilt = loose && !flat ? TiltOfLong(lying) : std::nullopt;
    if (tilt) model.SetLocalRotation(*tilt);
    const Bounds bounds = IconMaker::DrawnBounds(model);
    const Vec3 extent = bounds.Size();
    const Orientation orientation = OrientationOf(item, flat);
    // A card's picture is on its face alone: it sways about facing the camera, never turning its blank back.
    const bool card = item.itemType == ItemType::Recipe;
    swayYaw = card ? std::optional(orientation.yaw) : loose && !flat && !tilt ? SideOnYaw(lying) : std::nullopt;
    // Never seen along its diagonal, a swaying thing can come closer.
    const float size = std::max({extent.x, extent.y, extent.z}) * (swayYaw ? kSwayCloser : 1);
    model.SetLocalPosition(UICamTarget->Position() - bounds.Center());
    swaySeconds = 0;
    previewObject->SetLocalRotation(Euler(0, swayYaw ? *swayYaw : tilt ? kLongYaw : orientation.yaw, 0));
    if (worn) baseSkin->Owner().Parent()->SetPose(model.Position(), model.Rotation());

    const Quat view = Euler(orientation.pitch, 0, 0);
    cam->Owner().SetPose(UICamTarget->Position() - view * kForward * size * kStandBack, view);
    cam->orthographic = true;
    cam->orthographicSize = size;
    cam->nearClip = -2 * size;
    cam->farClip = kFarClipMetres;
    cam->cullingMask = LayerBit(layer::kIconStudio);
}

void ItemDescriptionUI::OnFrame() {
    if (!previewObject) return;
    if (swayYaw) {
        swaySeconds += Time::Delta();
        const float swing = std::sin(swaySeconds * 2 * kPi / kSwaySeconds) * kSwayDegrees;
        previewObject->SetLocalRotation(Euler(0, *swayYaw + swing, 0));
        return;
    }
    const Quat turn = AngleAxis(rotateSpeed * Time::Delta(), kUp);
    previewObject->Rotate(turn);
    if (baseSkin) baseSkin->Owner().Parent()->Rotate(turn);
}

void ItemDescriptionUI::OnDisable() {
    ClearPreview();
}

}  // namespace mirelo
