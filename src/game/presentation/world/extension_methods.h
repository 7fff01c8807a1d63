#pragma once

#include "engine/math/math.h"

namespace mirelo {

class BoxCollider;

/// Tests in a box's own space, so that its object's rotation and scale count. A point on a face is outside.
namespace ExtensionMethods {

bool PointInBox(const BoxCollider& box, Vec3 point, float margin = 0);
bool PointInBoxXZ(const BoxCollider& box, Vec3 point);

}  // namespace ExtensionMethods
}  // namespace mirelo
