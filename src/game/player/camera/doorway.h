#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// An opening in a wall that the player walks through. The object stands at one jamb on the floor, in the middle of
/// the wall's depth, with the opening along its right.
class Doorway : public Component {
public:
    /// Whether a point stands in the opening, or no further than `before` from the wall on either side.
    bool Holds(Vec3 point, float before) const;

    Vec2 size;            ///< the opening's width and height, metres
    float wallDepth = 0;  ///< metres
};

}  // namespace mirelo
