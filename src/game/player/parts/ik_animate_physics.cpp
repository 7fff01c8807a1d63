#include "game/player/parts/ik_animate_physics.h"

#include <utility>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

void IKAnimatePhysics::OnFirstFrame() {
    for (PoseModifier* solver : components) solver->SetEnabled(false);
}

void IKAnimatePhysics::OnLateFrame() {
    if (!std::exchange(updateFrame, false)) return;
    for (PoseModifier* solver : components)
        if (solver) solver->Apply();
}

}  // namespace mirelo
