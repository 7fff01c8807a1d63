/*
 * Tests points in the opening's own frame, where x runs along the wall and z through it.
 */
#include "game/player/camera/doorway.h"

#include <cmath>

namespace mirelo {

bool Doorway::Holds(Vec3 point, float before) const {
    const Vec3 local = Owner().WorldToLocal(point);
    const bool across = local.x > 0 && local.x < size.x;
    // With a wall 0.2 deep and `before` 0.5, z may reach 0.6 either way.
    const bool near = std::abs(local.z) <= wallDepth / 2 + before;
    return across && near && local.y > -before && local.y < size.y;
}

}  // namespace mirelo
