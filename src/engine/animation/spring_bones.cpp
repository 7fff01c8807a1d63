/*
 * Lets bones lag and swing behind their animated pose. Each spring keeps the world position and
 * velocity of its bone's tip between frames; `Modify` moves it along with the character, and
 * `Swing` pulls it towards the pose, limits it and turns the bone to match. Springs run in the
 * order they were added, so parents belong before children, as `AddChain` adds them.
 */
#include "engine/animation/spring_bones.h"

namespace mirelo {
namespace {

/// The share of the way back to its pose that a bone accelerates by each frame.
constexpr float kPullPerFrame = 0.055f;
/// A character that moves further in a frame was teleported.
constexpr float kTeleportMetres = 1.5f;

}  // namespace

void SpringBones::AddBone(SceneObject& bone, Vec3 tip) {
    springs.push_back({bone, tip});
    settled = false;
}

void SpringBones::AddChain(SceneObject& first) {
    SceneObject* bone = &first;
    for (; !bone->Children().empty(); bone = bone->Children().front())
        AddBone(*bone, bone->Children().front()->LocalPosition());
    // The last bone has no child to mark its tip, so its own offset from its parent is used
    // instead.
    AddBone(*bone, bone->LocalPosition());
}

void SpringBones::ResetPose() {
    Revert();
    settled = false;
}

void SpringBones::OnEnable() {
    PoseModifier::OnEnable();
    settled = false;
}

void SpringBones::Modify() {
    const Vec3 travel = Owner().Position() - lastPosition;
    lastPosition = Owner().Position();
    if (!settled || Length(travel) > kTeleportMetres) {
        // Starts the tips at rest on the pose, so that a first frame or a teleport causes no
        // swing.
        for (Spring& spring : springs) spring.position = spring.bone->LocalToWorld(spring.tip), spring.velocity = {};
        settled = true;
        return;
    }
    // With an inertia of 0 the tips travel fully with the character, and with 1 they stay behind.
    // A long frame counts as one step at most.
    for (Spring& spring : springs) Swing(spring, travel * (1 - inertia), Clamp01(Time::Delta() / Time::kFrameSeconds));
}

void SpringBones::Swing(Spring& spring, Vec3 carried, float frames) {
    const Vec3 joint = spring.bone->Position();
    const Vec3 posed = spring.bone->LocalToWorld(spring.tip) - joint;
    const Vec3 before = spring.position + carried;
    const Vec3 pull = (joint + posed - before) * Clamp01(kPullPerFrame * stiffness);
    const Vec3 moved = OutsideColliders(before + (spring.velocity * (1 - damping) + pull) * frames);
    const Vec3 swung = TurnTowards(posed, moved - joint, maxDegrees);
    spring.position = joint + swung;
    // Measured after the colliders and the angle limit, so speed that they blocked is not kept.
    // Without elapsed time the old velocity stays.
    if (frames > 0) spring.velocity = (spring.position - before) / frames;
    Turn(*spring.bone, FromToRotation(posed, swung));
}

Vec3 SpringBones::OutsideColliders(Vec3 point) const {
    for (const SpringCollider* collider : colliders) {
        if (!collider) continue;
        const Vec3 center = collider->Owner().LocalToWorld(collider->center);
        const float radius = collider->radius * collider->Owner().WorldScale().x;
        // A point 0.04 m from the center of a 0.1 m collider moves 0.06 m outwards, onto its
        // surface.
        if (Distance(point, center) < radius) point = center + Normalized(point - center) * radius;
    }
    return point;
}

}  // namespace mirelo
