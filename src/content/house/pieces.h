#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace mirelo {

class RandomAudio;
struct Item;

/// What all pieces of furniture share.
struct FurnitureKit {
    MaterialPtr furnitureMat;
    Ref<RandomAudio> radio;
};

/// Builds a piece from its model, whose markers (assets/models/lib/furniture.lua) become its box, seats and lights.
void BuildFurniture(SceneObject& root, const Item& item, const FurnitureKit& kit);

}  // namespace mirelo
