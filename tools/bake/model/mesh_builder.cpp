/*
 * Joins pieces into one mesh, moving them from the model's space to that of the node that holds
 * them. Build appends each piece's points to parallel lists, so entry n of every filled list
 * belongs to vertex n. Texture coordinates, weights and offsets come from the piece's origin,
 * either listed per source point and mixed by share, or worked out by a script function or the
 * skeleton.
 */
#include "mesh_builder.h"

#include <algorithm>

namespace mirelo::bake {
namespace {

/// What a `mesh` lists for its points, mixed for a point that lies between them.
Vec3 FromList(const std::vector<Value>& list, const SurfacePoint& point) {
    // Shares of 0.25 and 0.75 of (4, 0, 0) and (0, 0, 0) give (1, 0, 0). A point without sources
    // gets zero.
    Vec3 sum(0);
    for (const auto& [source, share] : point.sources) sum += ReadVec3(list.at(source)) * share;
    return sum;
}

void AddUvs(Mesh& mesh, const Piece& piece) {
    const std::vector<Value> listed = piece.origin->listed["uvs"].Items();
    if (!piece.uv && listed.empty()) return;
    // Fills the gap left by earlier pieces without coordinates, so it must run before this piece's
    // positions are added. After 100 such points, a piece of 50 brings the list to 150.
    mesh.uvs.resize(mesh.positions.size());
    for (const SurfacePoint& point : piece.surface.points) {
        const Vec3 p = point.position, n = point.normal;
        mesh.uvs.emplace_back(piece.uv ? ReadVec3(piece.uv.Call({p.x, p.y, p.z, n.x, n.y, n.z}))
                                       : FromList(listed, point));
    }
}

void AddStrongestFour(Mesh& mesh, const Weights& weights) {
    std::vector<std::pair<int, float>> strongest(weights.begin(), weights.end());
    std::ranges::stable_sort(strongest, std::greater(), [](const auto& entry) { return entry.second; });
    // With fewer than four bones this pads with bone 0 at a share of 0.
    strongest.resize(4);
    auto& joints = mesh.joints.emplace_back();
    Vec4 shares;
    for (int i = 0; i < 4; ++i) std::tie(joints[i], shares[i]) = strongest[i];
    // Makes up for the bones dropped: the shares 0.4, 0.2, 0.1, 0.1 and 0.1 become 0.5, 0.25,
    // 0.125 and 0.125. The four must not all be 0.
    mesh.weights.push_back(shares / (shares.x + shares.y + shares.z + shares.w));
}

}  // namespace

MeshBuilder::MeshBuilder(const Skeleton& skeleton, const Value& blendShapes)
    : skeleton(skeleton), blendShapes(blendShapes.Items()) {}

Mesh MeshBuilder::Build(const std::vector<const Piece*>& pieces, const Mat4& toNode) const {
    Mesh mesh;
    for (const Value& shape : blendShapes) mesh.blendShapes.push_back({shape["name"].String()});
    for (const Piece* piece : pieces) {
        AddUvs(mesh, *piece);
        if (!skeleton.Bones().empty()) AddWeights(mesh, *piece);
        for (size_t i = 0; i < blendShapes.size(); ++i) {
            AddOffsets(mesh.blendShapes[i], blendShapes[i]["move"], *piece, Mat3(toNode));
        }
        // Indices count from the piece's first point, so they are shifted by the positions already
        // there. This has to come before the loop below adds the piece's own.
        for (const uint32_t index : piece->surface.indices)
            mesh.indices.push_back(uint32_t(mesh.positions.size()) + index);
        for (const SurfacePoint& point : piece->surface.points) {
            mesh.positions.push_back(Moved(toNode, point.position));
            mesh.normals.push_back(Mat3(toNode) * point.normal);
            mesh.colors.push_back({point.color.r, point.color.g, point.color.b, point.color.a});
        }
    }
    // The last pieces may have had no coordinates.
    if (!mesh.uvs.empty()) mesh.uvs.resize(mesh.positions.size());
    if (!std::ranges::all_of(mesh.positions, IsFinite)) throw std::runtime_error("a point is not a number");
    return mesh;
}

void MeshBuilder::AddWeights(Mesh& mesh, const Piece& piece) const {
    const Value& weights = piece.origin->weights;
    const std::vector<Value> listed = weights.IsTable() ? weights.Items() : std::vector<Value>();
    for (const SurfacePoint& point : piece.surface.points) {
        Weights mixed;
        if (listed.empty() || point.sources.empty()) {
            mixed = skeleton.WeightsAt(*piece.origin, point.position);
        } else {
            for (const auto& [source, part] : point.sources) {
                // Several sources may name the same bone, so its shares add up.
                for (const auto& [bone, share] : skeleton.Read(listed.at(source))) mixed[bone] += share * part;
            }
        }
        AddStrongestFour(mesh, mixed);
    }
}

// Listed offsets win over the shape's own function, and that wins over the common one. A piece
// with none of them still adds zeros, which keeps the lists as long as the mesh's positions.
void MeshBuilder::AddOffsets(BlendShape& shape, const Value& commonMove, const Piece& piece, const Mat3& toNode) const {
    const std::vector<Value> listed = piece.origin->listed["offsets"][shape.name].Items();
    const Value ownMove = piece.origin->morphs[shape.name];
    const Value& move = ownMove ? ownMove : commonMove;
    for (const SurfacePoint& point : piece.surface.points) {
        SurfacePoint moved = point;
        if (!listed.empty()) {
            // Listed offsets are in the shape's own space, so they are turned and scaled but not
            // shifted. The normal stays as it was.
            moved.position += Mat3(piece.origin->toModel) * FromList(listed, point);
        } else if (move) {
            moved = Bent(point, [&](Vec3 p) { return p + ReadVec3(move.Call({p.x, p.y, p.z})); });
        }
        shape.positions.push_back(toNode * (moved.position - point.position));
        shape.normals.push_back(toNode * (moved.normal - point.normal));
    }
}

}  // namespace mirelo::bake
