#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class Camera;
class ClothesManager;
class SkinnedMeshRenderer;
class UiImage;
class UiText;
struct Item;

/// The detail panel of a grid screen: an item's icon, name, description and price, and its model slowly turning.
class ItemDescriptionUI : public Component {
public:
    /// Null clears the panel.
    void SetItem(const Item* item, bool showPrice);
    /// The item as it was, its price tag saying that there are none left.
    void SetSoldOut(const Item& item);

    void OnFrame() override;
    void OnDisable() override;

    Ref<UiImage> icon;
    Ref<UiText> name;
    Ref<UiText> description;
    Ref<UiText> priceTag;  ///< its parent is hidden when there is no price
    /// Optional: where the model stands, far from the world, and the camera that films it.
    Ref<SceneObject> UICamTarget;
    Ref<Camera> cam;
    /// Frames each model. Without it the camera stays as the scene set it.
    bool autofit = false;
    /// Optional: a body that wears the clothes on show. Its parent holds its bones.
    Ref<SkinnedMeshRenderer> baseSkin;
    Ref<SceneObject> previewObject;
    /// Optional: the one whose colours clothes on show take, as they will when she puts them on.
    Ref<ClothesManager> wearer;
    float rotateSpeed = 30;  ///< degrees a second
    std::string flyingQuest;

    /// Before its first preview, so that a panel which is never opened needs no picture.
    Event<> OnCameraNeeded;
    /// Whether it now shows an item.
    Event<bool> OnShow;

private:
    std::string Describe(const Item& item) const;
    void ClearPreview();
    SceneObject& SpawnPreview(const Item& item);
    void DyeAsWorn(SceneObject& model, const Item& item) const;
    void DyeAsPlaced(SceneObject& model, const Item& item) const;
    void PlaceUnframed(const Item& item);
    void FitCam(const Item& item);
    /// False when there is no base body, or the model is nothing that it could wear.
    bool DressBaseSkin(const Item& item, SceneObject& model);

    /// A long, low thing sways to and fro about this yaw, side on, rather than turning round.
    std::optional<float> swayYaw;
    float swaySeconds = 0;
};

}  // namespace mirelo
