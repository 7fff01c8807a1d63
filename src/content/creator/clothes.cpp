/*
 * Sets up what a figure needs to wear clothes: builders for the head items, the bones that clothes
 * hang on, the sphere that shapes hair, and the outfit of a new game. `AddClothes` runs for the
 * player and for a preview alike, and only the former gets `StarterClothes`. The item database and
 * the figure's model must be there beforehand, since both are searched here.
 */
#include "content/creator/wardrobe.h"
#include "engine/render/meshes/deformers.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/clothes/starter_clothes.h"
#include "game/items/item_database.h"
#include "game/player/parts/hat.h"

namespace mirelo {
namespace {

// From the head's bone.
constexpr Vec3 kHatSeat{0, 0.305f, -0.025f};
constexpr Vec3 kSkullCentre{0, 0.17f, 0};
constexpr float kHairRadius = 0.275f;

void BuildHat(SceneObject& root, const Item& item) {
    TintForShow(AddModel(root, item.modelName), item);
    auto& hat = root.Add<Hat>();
    hat.localPosAnimal = {0, -0.045f, 0};
    if (item.row["soft"].Bool(false)) root.Add<Deformable>();
}

void DefineHats() {
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemSubType == ItemSubType::Head) ItemDatabase().SetBuilder(item.itemID, BuildHat);
}

/// What a new game wears, and the colour that each slot gives to whatever is put on there.
void ReadOutfit(ClothesManager& clothes) {
    // Adds one entry per slot, `kNothing` included, so that an index in `defaultClothes` is the
    // slot's number. That is why the push comes before the skip for a missing row. A named item
    // that does not exist is reported as a failure.
    const Data outfit = Data::Load("outfit.lua");
    for (int slot = 0; slot < kItemSubTypeCount; ++slot) {
        const Data row = outfit[kItemSubTypeNames[slot]];
        const auto item = ItemDatabase().getItemByName(row["wears"].Text(""));
        if (row["wears"] && !item) row["wears"].Fail("no such item");
        clothes.defaultClothes.push_back(item ? item->itemID : ClothesManager::kNothing);
        if (!row) continue;
        MireloGradient& record = *clothes.gradients[slot];
        record.color1 = row[0].Colour();
        record.color2 = row[1].Colour();
        record.scale = 20;
    }
}

}  // namespace

ClothesManager& AddClothes(SceneObject& humanRoot, bool isPreview) {
    DefineHats();
    auto& clothes = humanRoot.Add<ClothesManager>();
    clothes.isPreview = isPreview;
    // The root is the object that owns the model instance above the "Root" bone, not that bone
    // itself.
    clothes.rootBone = humanRoot.Require("Root").GetInParents<ModelInstance>()->Owner();
    clothes.head = clothes.rootBone->Require("Head");
    clothes.hatOffset = kHatSeat;
    clothes.hatEulers = {-12, 0, 0};
    clothes.deformer = clothes.head->AddChild("Skull", kSkullCentre).Add<SpherifyDeformer>();
    clothes.deformer->radius = kHairRadius;
    clothes.deformer->factor = 0.3f;
    ReadOutfit(clothes);
    if (!isPreview) humanRoot.Add<StarterClothes>();
    return clothes;
}

}  // namespace mirelo
