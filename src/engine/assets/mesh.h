#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

/// Offsets for every vertex of a mesh at full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // may be empty
};

/// Triangles in memory. Every vertex list is empty or as long as `positions`. A triangle's front is the side that
/// Cross(b - a, c - a) points to, which is clockwise on screen.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::array<std::uint8_t, 4>> joints;  // into the model's joints
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;

    void RecalculateBounds() {
        bounds = {};
        for (const Vec3& position : positions) bounds.Include(position);
    }
};

}  // namespace mirelo
