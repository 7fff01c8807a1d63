/*
 * Picks out the part of a furniture item's model that is drawn with the material named
 * "Furniture", and hands out its mesh or its coarser versions; without such a part the result is
 * null or an empty list.
 */
#include "game/items/house/furnishing/furniture_piece.h"

#include "engine/assets/model.h"
#include "game/items/item.h"

namespace mirelo {

namespace {

const ModelNode* PaletteNodeOf(const Item& item) {
    if (item.itemType != ItemType::Furniture) return nullptr;
    // The first matching node wins, so the mesh and its coarser versions come from the same node.
    for (const ModelNode& node : LoadModel(item.modelName)->nodes)
        if (node.mesh && node.material.name == "Furniture") return &node;
    return nullptr;
}

}  // namespace

MeshPtr PaletteMeshOf(const Item& item) {
    const ModelNode* node = PaletteNodeOf(item);
    return node ? node->mesh : nullptr;
}

std::vector<MeshPtr> PaletteLodsOf(const Item& item) {
    const ModelNode* node = PaletteNodeOf(item);
    return node ? node->lods : std::vector<MeshPtr>();
}

bool StandsApart(const Item& item) {
    return item.row["apart"].Bool(false);
}

}  // namespace mirelo
