#pragma once

#include <cmath>
#include <optional>

#include "engine/math/math.h"

namespace mirelo {

/// A plane that lies `distance` along its unit normal from some object's position.
struct LocalPlane {
    Vec3 Point() const { return normal * distance; }

    Vec3 normal;
    float distance = 0;
};

namespace GeomUtils {

/// The line along which two planes meet; none when they are parallel.
inline std::optional<Ray> PlanePlaneIntersection(LocalPlane a, LocalPlane b) {
    const Vec3 along = Cross(a.normal, b.normal);
    const Vec3 across = Cross(b.normal, along);
    const float slant = Dot(a.normal, across);
    if (std::abs(slant) <= 1e-6f) return {};
    return Ray{b.Point() + across * (Dot(a.normal, a.Point() - b.Point()) / slant), along};
}

constexpr float Map(float x, float inMin, float inMax, float outMin, float outMax) {
    return LerpUnclamped(outMin, outMax, (x - inMin) / (inMax - inMin));
}

}  // namespace GeomUtils
}  // namespace mirelo
