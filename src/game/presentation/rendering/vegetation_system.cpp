/*
 * Records each mesh's own draw distance on creation, then caps it by its group's setting.
 */
#include "game/presentation/rendering/vegetation_system.h"

#include <algorithm>

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void VegetationSystem::OnCreate() {
    for (SceneObject* group : {plants, trees}) {
        if (!group) continue;
        for (MeshRenderer* renderer : group->GetAllInChildren<MeshRenderer>(Inactive::Include))
            members.push_back({renderer, renderer->drawDistance, group == trees});
    }
}

void VegetationSystem::SetDistances(float plantMetres, float treeMetres) {
    // Working from the recorded distance lets a cap be lifted again: 80 capped at 50 gives 50, and
    // at 120 gives 80.
    for (const Member& member : members)
        if (member.renderer)
            member.renderer->drawDistance = std::min(member.ownMetres, member.isTree ? treeMetres : plantMetres);
}

}  // namespace mirelo
