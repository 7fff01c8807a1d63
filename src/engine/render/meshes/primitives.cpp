/*
 * Builds a few basic shapes, each on the first call for it, and hands out that same const mesh
 * from then on. A shape is filled in as rows of vertices, and `JoinGrid` turns the rows just added
 * into triangles, so it must run straight after them. `Made` measures the bounds once the filling
 * is done. `AppendMesh` stands apart from this and merges one mesh into another.
 */
#include "engine/render/meshes/primitives.h"

namespace mirelo {
namespace {

// `up` must be square to `normal`: were they parallel, their cross product would be zero and the
// face would collapse into a line.
void AddFace(Mesh& mesh, Vec3 normal, Vec3 up, float offset) {
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.positions.push_back(normal * offset + Cross(normal, up) * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    JoinGrid(mesh, 2, 2);
}

std::shared_ptr<const Mesh> Made(void (*fill)(Mesh&)) {
    auto mesh = std::make_shared<Mesh>();
    fill(*mesh);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void JoinGrid(Mesh& mesh, std::uint32_t columns, std::uint32_t rows) {
    // Counts back from the end, so at least `columns` * `rows` vertices must be there already or
    // this wraps round.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size()) - columns * rows;
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t low = first + row * columns + column, high = low + columns;
            // In a 2 x 2 grid that starts at 0 the triangles are 0 2 1 and 1 2 3, sharing the edge
            // from 1 to 2.
            mesh.indices.insert(mesh.indices.end(), {low, high, low + 1, low + 1, high, high + 1});
        }
    }
}

void AppendMesh(Mesh& mesh, const Mesh& piece, const Mat4& placement, Color tint) {
    // Taken before any vertex is added, as the piece's indices count from here. `piece` must not
    // be `mesh` itself, or the loop below would chase its own end.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // The lists this writes must stay as long as the positions, so a mesh that had none gets them for its own vertices.
    mesh.normals.resize(first, kUp);
    mesh.uvs.resize(first, Vec2(0));
    mesh.colors.resize(first, kWhite);
    for (std::size_t i = 0; i < piece.positions.size(); ++i) {
        mesh.positions.emplace_back(placement * Vec4(piece.positions[i], 1));
        mesh.normals.push_back(piece.normals.empty() ? kUp : Normalized(Mat3(placement) * piece.normals[i]));
        mesh.uvs.push_back(piece.uvs.empty() ? Vec2(0) : piece.uvs[i]);
        mesh.colors.push_back(piece.colors.empty() ? tint : piece.colors[i] * tint);
    }
    for (const std::uint32_t index : piece.indices) mesh.indices.push_back(first + index);
}

const std::shared_ptr<const Mesh>& QuadMesh() {
    static const auto quad = Made([](Mesh& mesh) { AddFace(mesh, -kForward, kUp, 0); });
    return quad;
}

const std::shared_ptr<const Mesh>& PlaneMesh() {
    static const auto plane = Made([](Mesh& mesh) { AddFace(mesh, kUp, kForward, 0); });
    return plane;
}

const std::shared_ptr<const Mesh>& CubeMesh() {
    static const auto cube = Made([](Mesh& mesh) {
        for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) AddFace(mesh, side, kUp, 0.5f);
        // The ends take another `up`, as `kUp` would be parallel to their normals.
        for (const Vec3& end : {kUp, -kUp}) AddFace(mesh, end, kForward, 0.5f);
    });
    return cube;
}

const std::shared_ptr<const Mesh>& SphereMesh() {
    static const auto sphere = Made([](Mesh& mesh) {
        constexpr int kAround = 24, kRings = 14;
        for (int ring = 0; ring <= kRings; ++ring) {
            // The last step lies on the first but has a `uv.x` of 1 instead of 0, so the texture
            // closes without running backwards.
            for (int step = 0; step <= kAround; ++step) {
                const Vec2 uv = Vec2(step, ring) / Vec2(kAround, kRings);
                const Vec3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * kForward;
                mesh.positions.push_back(normal * 0.5f);
                mesh.normals.push_back(normal);
                mesh.uvs.push_back(uv);
            }
        }
        JoinGrid(mesh, kAround + 1, kRings + 1);
    });
    return sphere;
}

}  // namespace mirelo
