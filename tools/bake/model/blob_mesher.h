#pragma once

#include "shape.h"
#include "surface.h"

namespace mirelo::bake {

/// A blob's distance field as a fine mesh, from which coarser ones are made.
class BlobMesh {
public:
    /// `bend` gives each point an offset that marks where the mesh must keep its points, such as around joints.
    BlobMesh(const Shape& blob, const std::function<Vec3(Vec3)>& bend);

    float Area() const { return fine.Area(); }
    /// About `triangles` triangles, or with 0 as few as look smooth.
    Surface Reduced(int triangles) const;

private:
    const Shape& blob;
    float grain = 0;
    Surface fine;
    std::vector<Vec3> bentPositions;
};

}  // namespace mirelo::bake
