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

void PoseModifier::Reapply() {
    for (Change& change : changes) {
        SceneObject* bone = change.bone;
        if (!bone || StillHolds(change)) continue;
        // The same shift and turn, in the parent's space, as the last time.
        const Vec3 shift = change.positionAfter - change.positionBefore;
        const Quat turn = change.rotationAfter * glm::inverse(change.rotationBefore);
        // Animation often turns a bone without moving it: what it left alone still carries the last change.
        if (bone->LocalPosition() != change.positionAfter) change.positionBefore = bone->LocalPosition();
        if (bone->LocalRotation() != change.rotationAfter) change.rotationBefore = bone->LocalRotation();
        bone->SetLocalPose(change.positionBefore + shift, glm::normalize(turn * change.rotationBefore));
        change.positionAfter = bone->LocalPosition();
        change.rotationAfter = bone->LocalRotation();
    }
}

// Position and rotation each go back unless somebody has set them since, so that a stretch outlives no turn.
void PoseModifier::Revert() {
    for (const Change& change : changes) {
        SceneObject* bone = change.bone;
        if (!bone) continue;
        if (bone->LocalPosition() == change.positionAfter) bone->SetLocalPosition(change.positionBefore);
        if (bone->LocalRotation() == change.rotationAfter) bone->SetLocalRotation(change.rotationBefore);
    }
    changes.clear();
}

bool PoseModifier::StillHolds(const Change& change) {
    return change.bone->LocalPosition() == change.positionAfter && change.bone->LocalRotation() == change.rotationAfter;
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
