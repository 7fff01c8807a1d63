/*
 * Leaves only the model's shadows while the main camera is near, and gives each renderer its own
 * mode back once the camera is farther off or there is none.
 */
#include "game/player/camera/hide_when_close.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace mirelo {

void HideWhenClose::OnLateFrame() {
    const Camera* camera = Camera::Main();
    const float limit = distance * Owner().WorldScale().y;
    if (!camera || Distance(camera->Owner().Position(), Owner().Position()) > limit) {
        for (const auto& [renderer, shadows] : std::exchange(hidden, {}))
            if (renderer) renderer->shadows = shadows;
    } else if (hidden.empty()) {
        // Done once per approach: a second pass would record ShadowsOnly as the mode to restore.
        for (Renderer* renderer : model->GetAllInChildren<Renderer>())
            hidden.emplace_back(renderer, std::exchange(renderer->shadows, ShadowCasting::ShadowsOnly));
    }
}

}  // namespace mirelo
