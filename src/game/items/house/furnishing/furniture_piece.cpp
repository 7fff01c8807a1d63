#include "game/items/house/furnishing/furniture_piece.h"

#include "engine/assets/model.h"
#include "game/items/item.h"
#include "game/items/pick_up_item.h"

namespace mirelo {

MeshPtr PaletteMeshOf(const Item& item) {
    if (item.itemType != ItemType::Furniture) return {};
    for (const ModelNode& node : LoadModel(item.modelName)->nodes)
        if (node.mesh && node.material.name == "Furniture") return node.mesh;
    return {};
}

bool StandsApart(const Item& item) {
    return item.row["apart"].Bool(false);
}

void SetHung(const PickUpItem& piece, bool hung) {
    if (auto* renderer = piece.Owner().Get<Renderer>(); renderer && piece.isWall)
        renderer->properties.SetFloat("_Hung", hung);
}

}  // namespace mirelo
