#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/layer_mask.h"

namespace mirelo {

class CapsuleCollider;
class SceneObject;

/// The box round an upright capsule's body, whichever way it faces.
Bounds BodyBox(const CapsuleCollider& capsule);

/// Someone shut in by a piece of furniture, standing at `feet` in the box `body` and facing `ahead`.
struct ShutIn {
    Vec3 feet;
    Bounds body;
    Vec3 ahead;
    AreaMask areas = kAllAreas;
    /// Room wanted ahead of the spot as well, so that one who walks on is not stopped at once.
    float wayOnMetres = 0;
    /// Held by the unseen walls, as the player is, and so never to be put down inside one.
    bool unseenWallsHold = false;
    /// Kept between the body and any piece of furniture: pressed up against one, she is seen standing in it.
    float roomMetres = 0;
    /// Layers kept clear as well as walls and doors, such as the player's, whom a body put down in would push away.
    LayerMask alsoHolds = 0;
    /// Where she is watched from: a spot where `seenPast` stands between there and her legs is passed over, as she
    /// would be seen standing in it.
    std::optional<Vec3> seenFrom;
    /// The box round what the piece draws; `OutOfFurniture` finds it.
    Bounds seenPast;
};

/// The nearest spot beside `piece` with floor underfoot, on the mesh, room for the body and no wall or door between;
/// ahead first, so that one who walks on as they face can.
std::optional<Vec3> FreeFloorBeside(const SceneObject& piece, const ShutIn& who);

/// Where one put down at `who.feet` is to stand: there, unless she would be inside a piece of furniture or an unseen
/// wall, within a hand's breadth of a piece or facing it close up, as in a gateway; then beside it, that far clear of
/// it, in sight from where she is watched from and with room to walk on, as far as there is any.
Vec3 OutOfFurniture(ShutIn who);

}  // namespace mirelo
