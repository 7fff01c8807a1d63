#pragma once

#include <span>
#include <vector>

#include "engine/assets/mesh.h"

namespace mirelo {

/// Triangles of a mesh that hang together, such as one post of a stall among the rest of it.
struct MeshPiece {
    std::vector<std::uint32_t> indices;  ///< three to a triangle, into the mesh's vertices
    Bounds bounds;                       ///< in the mesh's space
};

/// The mesh's pieces, in the order of their first triangles. Triangles join where they share a corner's place, even
/// when a hard edge gives each of them a vertex of its own there.
std::vector<MeshPiece> SplitIntoPieces(const Mesh& mesh);

/// Those triangles of `mesh` as a mesh of their own, with only the vertices that they use and no bones.
Mesh MeshOfTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices);

}  // namespace mirelo
