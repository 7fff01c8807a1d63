#include "game/items/house/cutaway/cut_door.h"

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void CutDoor::OnLateFrame() {
    Show(wall->height >= top || OpenDegrees() < shutDegrees);
}

float CutDoor::OpenDegrees() const {
    return Angle(Flat(Owner().Forward()), Flat(hinge->Forward()));
}

void CutDoor::Show(bool shown) {
    if (shown) {
        for (const auto& renderer : hidden)
            if (renderer) renderer->SetEnabled(true);
        hidden.clear();
        return;
    }
    // The wall cutting its pieces may draw them again as it sinks, so they are looked over every frame.
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        hidden.emplace_back(renderer);
    }
}

}  // namespace mirelo
