/*
 * Switches off the enabled renderers under an object, inactive children included, and remembers
 * them for switching on again.
 */
#include "game/items/house/cutaway/renderers_held_off.h"

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void RenderersHeldOff::HoldOff(SceneObject& below) {
    for (MeshRenderer* renderer : below.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // One already off is not recorded, so `LetGo` leaves it off.
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        held.emplace_back(renderer);
    }
}

void RenderersHeldOff::LetGo() {
    for (const auto& renderer : held)
        if (renderer) renderer->SetEnabled(true);
    held.clear();
}

}  // namespace mirelo
