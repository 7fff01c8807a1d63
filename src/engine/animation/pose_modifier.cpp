#include "engine/animation/pose_modifier.h"

#include <algorithm>

#include "engine/animation/animation.h"

namespace mirelo {

void PoseModifier::Apply() {
    Revert();
    Modify();
    for (Change& change : changes) {
        change.positionAfter = change.bone->LocalPosition();
        change.rotationAfter = change.bone->LocalRotation();
    }
}

void PoseModifier::Revert() {
    for (const Change& change : changes) {
        SceneObject* bone = change.bone;
        if (bone && bone->LocalPosition() == change.positionAfter && bone->LocalRotation() == change.rotationAfter) {
            bone->SetLocalPose(change.positionBefore, change.rotationBefore);
        }
    }
    changes.clear();
}

void PoseModifier::OnEnable() {
    Use<Animation>().modifiers.Add(*this);
}

void PoseModifier::OnDisable() {
    Use<Animation>().modifiers.Remove(*this);
}

void PoseModifier::Remember(SceneObject& bone) {
    if (std::ranges::any_of(changes, [&bone](const Change& change) { return change.bone.Get() == &bone; })) return;
    changes.push_back({bone, bone.LocalPosition(), bone.LocalRotation()});
}

void PoseModifier::Turn(SceneObject& bone, Quat turn) {
    Remember(bone);
    bone.SetRotation(glm::normalize(turn * bone.Rotation()));
}

}  // namespace mirelo
