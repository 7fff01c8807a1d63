/*
 * While the oblique near plane is clipping, holds off from drawing whatever scenery has a box
 * straddling it, and lets it go once clear.
 */
#include "game/items/house/cutaway/clear_of_near_plane.h"

#include <cmath>

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void ClearOfNearPlane::OnLateFrame() {
    // The boxes are in world space and measured again only when the count changes, so scenery must
    // keep still.
    if (standing.size() != scenery.size()) Measure();
    const bool clipping = oblique->Enabled() && oblique->clipping && oblique->plane;
    for (Standing& one : standing) {
        if (clipping && Cuts(one.drawn))
            one.hidden.HoldOff(*one.thing);
        else
            one.hidden.LetGo();
    }
}

void ClearOfNearPlane::Measure() {
    standing.clear();
    for (const auto& thing : scenery) {
        Standing one{thing};
        for (const MeshRenderer* renderer : thing->GetAllInChildren<MeshRenderer>())
            if (renderer->Enabled()) one.drawn.Include(renderer->WorldBounds());
        standing.push_back(std::move(one));
    }
}

bool ClearOfNearPlane::Cuts(const Bounds& drawn) const {
    if (drawn.Empty()) return false;
    const SceneObject& plane = *oblique->plane;
    const Vec3 kept = -plane.Forward();
    const Vec3 half = drawn.Size() / 2.0f;
    // The box's half extent along the normal: half sizes 1, 2, 1 and a normal along z give 1, so a
    // centre 0.5 metres off is cut.
    const float reach = std::abs(kept.x) * half.x + std::abs(kept.y) * half.y + std::abs(kept.z) * half.z;
    return std::abs(Dot(drawn.Center() - plane.Position(), kept)) < reach;
}

}  // namespace mirelo
