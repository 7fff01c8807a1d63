#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace mirelo::bake {

struct SurfacePoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};
    /// Which of the points listed by a `mesh` this one is made of, and their shares.
    std::vector<std::pair<uint32_t, float>> sources{};
};

/// Triangles in the model's space. For corners a, b, c the cross product of b - a and c - a points outwards.
struct Surface {
    std::vector<SurfacePoint> points;
    std::vector<uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    float Area() const;
    void DropUnusedPoints();
};

using Field = std::function<float(Vec3)>;

/// Cuts a surface along the line where a distance field is zero, which gives paint a crisp edge on a coarse mesh.
/// The line is followed to within `tolerance` metres. Returns the negative side first.
std::pair<Surface, Surface> Split(Surface surface, const Field& field, float tolerance);

/// Where a point and its normal go when space is bent by `move`.
SurfacePoint Bent(SurfacePoint point, const std::function<Vec3(Vec3)>& move);

}  // namespace mirelo::bake
