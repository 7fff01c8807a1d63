#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

class InteractionSystem;

/// Steps a character's IK solvers on the physics clock, which its animator follows: they work out a new pose only in
/// frames that had a physics step, and in the frames between, their last one is laid onto the fresh animated pose, so
/// no picture goes without them. They run in the limbs' turn among the pose modifiers.
class IKAnimatePhysics : public PoseModifier {
public:
    IKAnimatePhysics() : PoseModifier(Stage::Limbs) {}

    /// Takes the solvers over, so that they no longer run by themselves; again whenever it is enabled after that.
    void OnFirstFrame() override;
    void OnEnable() override;
    /// Hands them back.
    void OnDisable() override;
    void OnPhysicsStep() override { updateFrame = true; }

    /// Kept for the scene; nothing reads it.
    Ref<InteractionSystem> interactionSystem;
    std::vector<Ref<PoseModifier>> components;
    /// A physics step has run since the solvers last worked out a pose.
    bool updateFrame = false;

private:
    void Modify() override;
    void Drive(bool taken);

    bool started = false;
};

}  // namespace mirelo
