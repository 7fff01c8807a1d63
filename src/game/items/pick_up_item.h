#pragma once

#include "engine/scene/component.h"
#include "game/items/item.h"

namespace mirelo {

class Collider;

/// Marks an object as an item in the world: placed, worn or for sale.
class PickUpItem : public Component {
public:
    static constexpr float kDisplayRangeMetres = 15;

    /// Takes `item` afresh from the database, by its id. Runs on the first frame unless it already has.
    void Init();
    /// Moves one unit into the player's grid and destroys the object. False, with nothing changed, without room.
    bool Pickup();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Item item;
    bool noParent = false;         ///< stays outside the merged mesh of its room
    bool unparentDisplay = false;  ///< `display` is detached while the piece is placed, and shown only from nearby
    bool disableCollider = false;  ///< while its room stands merged
    bool flattenGrass = false;
    Ref<SceneObject> display;
    /// The local angles of a piece that is new at the furniture cursor. Our models are made upright.
    Vec3 furnitureRotation{0, 180, 0};
    Ref<SceneObject> furnitureHint;  ///< shown while it is held
    Ref<Collider> col;
    bool isWall = false;
    bool isCarpet = false;
    /// Where its colliders are while it stands placed.
    int RestingLayer() const;

private:
    bool initialised = false;
};

}  // namespace mirelo
