/*
 * Switches its solvers off while it is enabled and runs them in its own turn: a physics step
 * raises a flag, and the next Modify spends it.
 */
#include "game/player/parts/ik_animate_physics.h"

#include <utility>

namespace mirelo {

void IKAnimatePhysics::OnFirstFrame() {
    started = true;
    Drive(true);
}

void IKAnimatePhysics::OnEnable() {
    PoseModifier::OnEnable();
    // Before the first frame this waits, and OnFirstFrame takes the solvers over instead.
    if (started) Drive(true);
}

void IKAnimatePhysics::OnDisable() {
    PoseModifier::OnDisable();
    Drive(false);
}

void IKAnimatePhysics::Drive(bool taken) {
    for (PoseModifier* solver : components)
        if (solver) solver->SetEnabled(!taken);
}

void IKAnimatePhysics::Modify() {
    const bool stepped = std::exchange(updateFrame, false);
    for (PoseModifier* solver : components) {
        if (!solver) continue;
        stepped ? solver->Apply() : solver->Reapply();
    }
}

}  // namespace mirelo
