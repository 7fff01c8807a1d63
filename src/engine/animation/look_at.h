#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

/// Turns a head smoothly towards a target that is near and not behind. It sits on the object whose forward is the
/// character's.
class LookAt : public PoseModifier {
public:
    LookAt() : PoseModifier(Stage::Gaze) {}

    Ref<SceneObject> target;
    /// Its +z is where the face points.
    Ref<SceneObject> head;
    /// Bones above the head that share the turn, the topmost in the hierarchy first.
    std::vector<Ref<SceneObject>> helpers;
    /// The most that `CurrentWeight` reaches.
    float weight = 1;
    float maxYaw = 65;
    float maxPitch = 30;
    /// Metres.
    float range = kInfinity;
    float easeSeconds = 0.3f;

    /// How much it is looking now, 0..1.
    float CurrentWeight() const { return currentWeight; }

    void OnDisable() override;

private:
    void Modify() override;
    /// Eases the gaze towards the target; false when there is nothing to look at.
    bool Aim();

    float currentWeight = 0;
    Vec3 gaze{0, 0, 1};  // in the character's space
};

}  // namespace mirelo
