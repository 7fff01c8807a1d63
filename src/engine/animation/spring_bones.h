#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

/// A ball that spring bones keep out of.
class SpringCollider : public Component {
public:
    Vec3 center;
    float radius = 0.1f;
};

/// Lets hair, ears and tails lag behind their animation and swing back.
class SpringBones : public PoseModifier {
public:
    SpringBones() : PoseModifier(Stage::Springs) {}

    /// Scales the pull back to the animated pose.
    float stiffness = 1;
    /// The share of its swing that a bone loses each frame.
    float damping = 0.16f;
    /// How much of the character's own travel the bones feel, 0..1.
    float inertia = 0.4f;
    float maxDegrees = 50;
    std::vector<Ref<SpringCollider>> colliders;

    /// Makes a bone swing; `tip` is its far end in its own space. Add parents before their children.
    void AddBone(SceneObject& bone, Vec3 tip);
    /// Adds a bone and its line of first children; the last is taken to be as long as the one before.
    void AddChain(SceneObject& first);
    /// Puts the bones back where the animation has them, at rest.
    void ResetPose();

    void OnEnable() override;

private:
    struct Spring {
        Ref<SceneObject> bone;
        Vec3 tip;
        Vec3 position{};  // of the tip, in the world
        Vec3 velocity{};  // metres a frame
    };

    void Modify() override;
    void Swing(Spring& spring, Vec3 carried, float frames);
    Vec3 OutsideColliders(Vec3 point) const;

    std::vector<Spring> springs;
    Vec3 lastPosition;
    bool settled = false;
};

}  // namespace mirelo
