#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;

/// Stairs that run along a wall up into a corner: a push into the walls, where they stop her, takes her along them, as
/// a player means who pushes towards the way down from the landing while the stairs run across the view. The corner at
/// their head is no place to stand; a push straight back from it is left alone.
class StairsGuide : public Component {
public:
    /// After the player's input.
    static constexpr int kPriority = 10;

    void OnFrame() override;

    Ref<BoxCollider> bounds;  ///< the flight and the landing beyond its head
    Ref<SceneObject> head;
    Vec3 wayUp;     ///< level, one long; beyond the head it runs into the wall
    Vec3 wallSide;  ///< level, one long, from the flight into the wall beside it
    /// From the flight's middle line at its head, to the faces of the wall beside and of the wall beyond.
    float sideWallMetres = 0;
    float endWallMetres = 0;

private:
    enum class Guiding { No, Up, Down };
    Guiding guiding = Guiding::No;
};

}  // namespace mirelo
