#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// An opening in a wall that the player walks through. What the follow camera meets of the wall round it, behind her,
/// is a jamb she is passing or leaving, not a wall she walks along, so it is no reason to swing the view round. The
/// object stands at one jamb on the floor, in the middle of the wall's depth, with the opening along its right.
class Doorway : public Component {
public:
    /// Whether a point on a wall lies in this doorway's wall, no further than `reach` from the opening.
    bool Frames(Vec3 point, float reach) const;
    /// Whether a point stands in the opening, or no further than `before` from the wall on either side.
    bool Holds(Vec3 point, float before) const;
    /// Whether a point stands within `metres` of the middle of the opening, on the level.
    bool Near(Vec3 point, float metres) const;

    Vec2 size;            ///< the opening's width and height, metres
    float wallDepth = 0;  ///< metres
};

}  // namespace mirelo
