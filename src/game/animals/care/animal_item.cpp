/*
 * Keeps at most one hat on an animal's head: whatever is worn goes first, then the new model is
 * placed under the head and remembered along with its item and colours.
 */
#include "game/animals/care/animal_item.h"

#include "engine/render/meshes/mesh_renderer.h"
#include "game/creator/colors/dye.h"
#include "game/player/parts/hat.h"

namespace mirelo {

bool AnimalItem::EquipItem(const Item& item) {
    // Compared before UnequipItem, which clears currentItem. Choosing the worn hat again therefore
    // ends with a bare head and false, and the overload with colours stops there.
    const bool wornAlready = currentItem && currentItem->itemID == item.itemID;
    UnequipItem();
    if (wornAlready) return false;

    SceneObject& model = item.itemModel.Instantiate(head);
    const Hat* hat = model.GetInChildren<Hat>(Inactive::Include);
    model.SetLocalPose(localPos + (hat ? hat->localPosAnimal : Vec3()),
                       Euler(localEuler + (hat ? hat->localEulerAnimal : Vec3())));
    model.SetLocalScale(model.LocalScale() * localScale.x);
    equippedItem = model;
    currentItem = item;
    gradient.reset();
    return true;
}

void AnimalItem::EquipItem(const Item& item, const MireloGradient& colours) {
    if (!EquipItem(item)) return;
    // Stored only now, because the plain EquipItem resets it.
    gradient = colours;
    if (MeshRenderer* piece = DyedPiece(*equippedItem)) Dye(*piece, colours, true);
}

void AnimalItem::UnequipItem() {
    if (equippedItem) Destroy(*equippedItem);
    equippedItem = nullptr;
    currentItem.reset();
}

}  // namespace mirelo
