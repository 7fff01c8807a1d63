/*
 * Eases a gaze direction towards the target and adds it as a turn to the animated head. `Modify`
 * calls `Aim` first, which updates the gaze or reports nothing to look at; the weight then rises
 * or falls, and the last gaze is kept while it fades.
 */
#include "engine/animation/look_at.h"

#include <cmath>

namespace mirelo {
namespace {

constexpr float kGiveUpYaw = 125;
constexpr float kHelperShare = 0.25f;

}  // namespace

void LookAt::OnDisable() {
    PoseModifier::OnDisable();
    currentWeight = 0;
}

bool LookAt::Aim() {
    if (!target) return false;
    const Vec3 offset = Inverse(Owner().Rotation()) * (target->Position() - head->Position());
    const float yaw = DeltaAngle(0, YawOf(offset));
    // Between `maxYaw` and this limit the head stays turned as far as it may; beyond it the look
    // fades out.
    if (Length(offset) > range || std::abs(yaw) > kGiveUpYaw) return false;
    const float pitch = Degrees(std::atan2(-offset.y, Length(Flat(offset))));
    const Vec3 wanted = Euler(Clamp(pitch, -maxPitch, maxPitch), Clamp(yaw, -maxYaw, maxYaw), 0) * kForward;
    // A look that starts from zero weight takes the direction at once, since the weight already
    // eases it in.
    gaze = currentWeight > 0 ? Normalized(Lerp(gaze, wanted, 3 * Time::Delta() / easeSeconds)) : wanted;
    return true;
}

void LookAt::Modify() {
    currentWeight = MoveTowards(currentWeight, Aim() ? weight : 0, Time::Delta() / easeSeconds);
    if (currentWeight <= 0) return;
    // Added to the animation, so that nods and tilts still show.
    const Quat body = Owner().Rotation();
    const Quat turn = Slerp(Quat(), body * LookRotation(gaze) * Inverse(body), SmoothStep(0, 1, currentWeight));
    // Worked out before the helpers turn, as they carry the head; setting it outright keeps their
    // shares from adding to its turn.
    const Quat looking = turn * head->Rotation();
    for (const Ref<SceneObject>& helper : helpers) Turn(*helper, Slerp(Quat(), turn, kHelperShare));
    Remember(*head);
    head->SetRotation(glm::normalize(looking));
}

}  // namespace mirelo
