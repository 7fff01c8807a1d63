/*
 * Pushes chosen ragdoll bodies towards a target in time with repeating curves. Each physics step
 * advances one shared clock, then matches every muscle against the force rows of the current
 * animation; a muscle named in several rows is pushed by each of them.
 */
#include "game/animals/ragdoll/muscle_animator.h"

#include <algorithm>

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace mirelo {
namespace {

/// The joint drive's damper, for each unit of its spring.
constexpr float kDamperShare = 0.05f;
constexpr float kStrongestDrive = 1000;

}  // namespace

const ScriptableMuscleAnimation& MuscleAnimator::StrAnim(std::string_view name) const {
    const auto found = library->animations.find(name);
    return found != library->animations.end() ? found->second : library->animations.at(preset::kDefault);
}

void MuscleAnimator::OnCreate() {
    puppetMaster = Owner().GetInParents<Ragdoll>();
    if (!MuscleAnim) SetAnim(preset::kDefault);
}

void MuscleAnimator::OnPhysicsStep() {
    // The clock stands still as well here, and changing the animation does not reset it.
    if (MuscleAnim->Rigidbodies.empty() || !puppetMaster->Enabled()) return;
    if (!target) target = Owner();
    stepProgress += Time::Delta();
    for (Muscle& muscle : puppetMaster->Muscles())
        for (const BodyProps2& forces : MuscleAnim->Rigidbodies)
            if (std::ranges::find(forces.parts, muscle.part) != forces.parts.end()) Push(muscle, forces);
}

void MuscleAnimator::Push(Muscle& muscle, const BodyProps2& forces) {
    const float time = MuscleAnim->Speed * forces.curveSpeed * stepProgress;
    const float period = forces.forceCurve.EndTime();
    // Wraps the time into the curve: at time 3 a curve that ends at 2 is read at 1. A curve
    // without length is read at 0.
    const float swell = forces.forceCurve.Evaluate(period > 0 ? Repeat(time, period) : 0);
    const float strength = anim_Strength * swell * MuscleAnim->Strength;

    Rigidbody& body = *muscle.body;
    const Vec3 toTarget = target->Position() - body.Owner().Position();
    // The first part has the same size at any distance, the second grows with it.
    const Vec3 pull = Normalized(toTarget) * forces.forceToTarget + toTarget * forces.expForceToTarget;
    body.AddForce((forces.constantForce + pull * Time::Delta()) * strength);
    if (forces.constantTorque != Vec3()) body.AddRelativeTorque(forces.constantTorque * strength);

    // Replaces what the ragdoll has just asked of the joint, for this step only.
    if (forces.SlerpSpring == 0 || !muscle.joint) return;
    const float spring = forces.SlerpSpring * MuscleAnim->Strength;
    muscle.joint->slerpDrive = {spring, spring * kDamperShare, kStrongestDrive};
    // The angle (1, 0, 0) at full swell is a quarter turn about x; at swell 0 there is no turn.
    muscle.joint->targetRotation = glm::normalize(Quat(1, forces.SlerpAngle * swell));
}

}  // namespace mirelo
