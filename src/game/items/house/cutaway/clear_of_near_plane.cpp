#include "game/items/house/cutaway/clear_of_near_plane.h"

#include <cmath>

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void ClearOfNearPlane::OnLateFrame() {
    if (standing.size() != scenery.size()) Measure();
    const bool clipping = oblique->Enabled() && oblique->clipping && oblique->plane;
    for (Standing& one : standing) {
        // Renderers that fade or clear away by themselves may be drawn again meanwhile, so they are looked over each
        // frame.
        if (clipping && Cuts(one.drawn))
            Hide(one);
        else if (!one.hidden.empty())
            Show(one);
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
    const float reach = std::abs(kept.x) * half.x + std::abs(kept.y) * half.y + std::abs(kept.z) * half.z;
    return std::abs(Dot(drawn.Center() - plane.Position(), kept)) < reach;
}

void ClearOfNearPlane::Hide(Standing& one) {
    for (MeshRenderer* renderer : one.thing->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        one.hidden.emplace_back(renderer);
    }
}

void ClearOfNearPlane::Show(Standing& one) {
    for (const auto& renderer : one.hidden)
        if (renderer) renderer->SetEnabled(true);
    one.hidden.clear();
}

}  // namespace mirelo
