#pragma once

#include <map>

#include "blob_mesher.h"
#include "skin.h"

namespace mirelo::bake {

/// Triangles that came from one shape and look alike.
struct Piece {
    Surface surface;
    const Shape* origin = nullptr;
    const Shape* part = nullptr;  ///< the nearest part above the shape, if any
    std::string material;
    float glow = 0;
    Value uv;
};

/// Meshes, paints and warps a tree of shapes.
class Assembler {
public:
    /// Blobs without a count of their own share what the other shapes leave of `triangleBudget`, unless that is 0.
    Assembler(const Shape& root, const Skeleton& skeleton, int triangleBudget);

    /// Level 0 has `detail` 1.
    std::vector<Piece> Assemble(int level, float detail);

private:
    std::vector<Piece> PiecesOf(const Shape& shape, const Shape* part);
    std::vector<Piece> PiecesOfGroup(const Shape& group, const Shape* part);
    std::vector<Piece> PiecesOfBlob(const Shape& blob, const Shape* part);
    const BlobMesh& MeshOf(const Shape& blob);

    const Shape& root;
    const Skeleton& skeleton;
    std::map<const Shape*, BlobMesh> blobs;
    int level = 0;
    float detail = 1;
    bool measuring = false;
    float sharedArea = 0;
    float trianglesPerArea = 0;
};

}  // namespace mirelo::bake
