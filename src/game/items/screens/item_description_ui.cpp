#include "game/items/screens/item_description_ui.h"

#include <algorithm>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/render/camera.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/items/item_database.h"
#include "game/items/tools/icon_maker.h"
#include "game/layers.h"
#include "game/player/potions/potion_id.h"

namespace mirelo {
namespace {

constexpr float kPitch = 18;
constexpr float kFlatPitch = 60;    // for rugs and the like
constexpr float kFlatShare = 0.2f;  // of its width, the height below which a thing is flat
constexpr float kStartYaw = 155;
constexpr float kStandBack = 3;  // sizes
constexpr float kFarClipMetres = 50;

}  // namespace

void ItemDescriptionUI::SetItem(const Item* item, bool showPrice) {
    icon->sprite = item ? item->itemIcon : Sprite();
    icon->SetEnabled(item);
    name->text = item ? ItemDatabase().GetLocalizedName(*item, Use<Localization>().Language()) : "";
    description->text = item ? Describe(*item) : "";
    priceTag->Owner().Parent()->SetActive(item && showPrice);
    if (item) priceTag->text = "$" + std::to_string(item->price);
    ClearPreview();
    if (item && UICamTarget) FitCam(*item);
    OnShow.Raise(item);
}

std::string ItemDescriptionUI::Describe(const Item& item) const {
    const std::string text = ItemDatabase().GetLocalizedDesc(item, Use<Localization>().Language());
    if (item.itemID != potion_id::kAnimalSize || text.empty()) return text;
    return text + Translate(Story().GetEntryState(flyingQuest, 1) == QuestState::Success ? "yesbirds" : "nobirds");
}

void ItemDescriptionUI::ClearPreview() {
    if (cam) cam->SetEnabled(false);
    if (!previewObject) return;
    previewObject->SetActive(false);
    Destroy(*previewObject);
    previewObject = nullptr;
}

// Only the item's looks are spawned, so that nothing in the panel falls, walks off or can be used.
void ItemDescriptionUI::FitCam(const Item& item) {
    if (!cam->targetTexture) OnCameraNeeded.Raise();
    previewObject = UICamTarget->AddChild("Preview");
    SceneObject& model = SpawnModel(*previewObject, item.modelName);
    TintForShow(model.Require<ModelInstance>(), item);
    for (MeshRenderer* part : model.Require<ModelInstance>().renderers)
        if (part) part->OwnMaterial().state.cull = Cull::Off;
    previewObject->SetLayerRecursively(layer::kIconStudio);
    const Bounds bounds = IconMaker::DrawnBounds(model);
    model.SetLocalPosition(UICamTarget->Position() - bounds.Center());
    previewObject->SetLocalRotation(Euler(0, kStartYaw, 0));

    const Vec3 extent = bounds.Size();
    const float size = std::max({extent.x, extent.y, extent.z});
    const Quat view = Euler(extent.y < size * kFlatShare ? kFlatPitch : kPitch, 0, 0);
    cam->Owner().SetPose(UICamTarget->Position() - view * kForward * size * kStandBack, view);
    cam->orthographic = true;
    cam->orthographicSize = size;
    cam->nearClip = -2 * size;
    cam->farClip = kFarClipMetres;
    cam->cullingMask = LayerBit(layer::kIconStudio);
    cam->SetEnabled(true);
}

void ItemDescriptionUI::OnFrame() {
    if (previewObject) previewObject->Rotate(AngleAxis(rotateSpeed * Time::Delta(), kUp));
}

void ItemDescriptionUI::OnDisable() {
    ClearPreview();
}

}  // namespace mirelo
