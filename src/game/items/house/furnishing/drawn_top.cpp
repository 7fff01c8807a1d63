#include "game/items/house/furnishing/drawn_top.h"

#include "engine/assets/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace mirelo {

std::optional<float> DrawnTopBelow(const MeshRenderer& drawn, Vec3 from, float metres) {
    if (!drawn.mesh) return std::nullopt;
    const Mesh& mesh = *drawn.mesh;
    // In the mesh's own space, so that its corners need not be moved into the world one by one.
    const Vec3 to = from - kUp * metres;
    const Vec3 start = drawn.Owner().WorldToLocal(from), end = drawn.Owner().WorldToLocal(to);
    std::optional<float> nearest;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const auto along = SegmentCrossingOfTriangle(start, end, mesh.positions[mesh.indices[corner]],
                                                     mesh.positions[mesh.indices[corner + 1]],
                                                     mesh.positions[mesh.indices[corner + 2]]);
        if (along && (!nearest || *along < *nearest)) nearest = along;
    }
    if (!nearest) return std::nullopt;
    return Lerp(from, to, *nearest).y;
}

}  // namespace mirelo
