/*
 * Splits a mesh into connected pieces and copies chosen triangles into a mesh of their own. A
 * union-find over the vertices first joins those at equal positions, then the corners of each
 * triangle; triangles whose corners share a leader form one piece. A piece's indices can go
 * straight to MeshOfTriangles, which renumbers them.
 */
#include "engine/assets/mesh_pieces.h"

#include <numeric>
#include <unordered_map>

namespace mirelo {
namespace {

struct PlaceHash {
    std::size_t operator()(const Vec3& place) const {
        const std::hash<float> hash;
        return hash(place.x) ^ (hash(place.y) * 31) ^ (hash(place.z) * 131);
    }
};

class Joins {
public:
    explicit Joins(std::size_t count) : leader(count) { std::iota(leader.begin(), leader.end(), 0); }

    // Halves the path while climbing, so later lookups are shorter: with 1 under 2 and 2 under 3,
    // vertex 1 ends up directly under 3.
    std::uint32_t Leader(std::uint32_t vertex) {
        while (leader[vertex] != vertex) vertex = leader[vertex] = leader[leader[vertex]];
        return vertex;
    }
    void Join(std::uint32_t a, std::uint32_t b) { leader[Leader(a)] = Leader(b); }

private:
    std::vector<std::uint32_t> leader;
};

}  // namespace

std::vector<MeshPiece> SplitIntoPieces(const Mesh& mesh) {
    Joins joins(mesh.positions.size());
    std::unordered_map<Vec3, std::uint32_t, PlaceHash> firstAt;
    for (std::uint32_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        const auto [found, added] = firstAt.try_emplace(mesh.positions[vertex], vertex);
        // Joins to the first vertex found here; positions must be equal, with no tolerance.
        if (!added) joins.Join(vertex, found->second);
    }
    const auto& indices = mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        joins.Join(indices[i], indices[i + 1]);
        joins.Join(indices[i], indices[i + 2]);
    }

    std::vector<MeshPiece> pieces;
    std::unordered_map<std::uint32_t, std::size_t> pieceOf;
    // Leaders are settled only after all joins, so pieces are gathered in a second pass.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto [found, added] = pieceOf.try_emplace(joins.Leader(indices[i]), pieces.size());
        if (added) pieces.emplace_back();
        MeshPiece& piece = pieces[found->second];
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            piece.indices.push_back(indices[corner]);
            piece.bounds.Include(mesh.positions[indices[corner]]);
        }
    }
    return pieces;
}

Mesh MeshOfTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices) {
    Mesh part;
    std::unordered_map<std::uint32_t, std::uint32_t> newIndex;
    // Lists that the mesh lacks stay empty, which keeps Mesh's rule on lengths.
    const auto copy = [](const auto& from, auto& to, std::uint32_t vertex) {
        if (!from.empty()) to.push_back(from[vertex]);
    };
    for (const std::uint32_t vertex : indices) {
        // Numbers vertices by first use: indices 7, 9, 7 become 0, 1, 0.
        const auto [found, added] = newIndex.try_emplace(vertex, static_cast<std::uint32_t>(part.positions.size()));
        if (added) {
            part.positions.push_back(mesh.positions[vertex]);
            copy(mesh.normals, part.normals, vertex);
            copy(mesh.uvs, part.uvs, vertex);
            copy(mesh.colors, part.colors, vertex);
        }
        part.indices.push_back(found->second);
    }
    part.RecalculateBounds();
    return part;
}

}  // namespace mirelo
