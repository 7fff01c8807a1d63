/*
 * Tests a point against a box by taking it into the space of the box's object and comparing each
 * axis with half the size.
 */
#include "game/presentation/world/extension_methods.h"

#include "engine/physics/collider.h"

namespace mirelo::ExtensionMethods {
namespace {

// The margin is in local units: size 2 with margin 0.5 reaches just short of 1.5 from the centre.
glm::bvec3 InsideByAxis(const BoxCollider& box, Vec3 point, float margin) {
    return glm::lessThan(glm::abs(box.Owner().WorldToLocal(point) - box.center), box.size / 2.0f + margin);
}

}  // namespace

bool PointInBox(const BoxCollider& box, Vec3 point, float margin) {
    return glm::all(InsideByAxis(box, point, margin));
}

bool PointInBoxXZ(const BoxCollider& box, Vec3 point) {
    const glm::bvec3 inside = InsideByAxis(box, point, 0);
    return inside.x && inside.z;
}

}  // namespace mirelo::ExtensionMethods
