#pragma once

#include "shape.h"

namespace mirelo::bake {

/// The signed distance from a point of the model's space to a shape: negative inside.
float DistanceTo(const Shape& shape, Vec3 point);
/// The outward direction at a point, felt over `reach` metres.
Vec3 NormalAt(const Shape& shape, Vec3 point, float reach);
Bounds BoundsOf(const Shape& shape);
/// How far along a segment its nearest point lies, 0..1.
float AlongSegment(Vec3 from, Vec3 to, Vec3 point);

}  // namespace mirelo::bake
