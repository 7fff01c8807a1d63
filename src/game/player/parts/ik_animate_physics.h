#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class PoseModifier;

/// Runs a character's IK solvers only in frames that had a physics step.
class IKAnimatePhysics : public Component {
public:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { updateFrame = true; }
    void OnLateFrame() override;

    std::vector<Ref<PoseModifier>> components;
    bool updateFrame = false;
};

}  // namespace mirelo
