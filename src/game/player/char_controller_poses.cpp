// The poses that the player's body is pulled into over its animation.

#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

// Lays crouching, carrying and reaching over the animation: interactions hold the body and hands,
// the animator's "Carry" number picks the arm pose, and the IK runs only while something pulls.
constexpr Effector kHands[] = {Effector::LeftHand, Effector::RightHand};

/// The values of the animator's "Carry".
enum class ArmPose { Free, Front, Overhead, Pouring };

}  // namespace

void char_controller::Crouch() {
    int_sys->StartInteraction(Effector::Body, *int_self, false);
    // A hand already paused on something keeps it.
    for (const Effector hand : kHands)
        if (!int_sys->IsPaused(hand)) int_sys->StartInteraction(hand, *int_self, false);
}

void char_controller::Uncrouch() {
    int_sys->ResumeInteraction(Effector::Body);
    // Resuming just the hands still on int_self leaves a hand on anything else in its grip.
    for (const Effector hand : kHands)
        if (int_sys->ObjectOf(hand) == int_self) int_sys->ResumeInteraction(hand);
}

void char_controller::BendElbows(float weight) {
    body_IK->BendElbows(weight);
}

void char_controller::UpdateArmPose() {
    // A load without a pickupObj gives Front; a front pickup has pickupObj set by PickUp, so it
    // stays Free.
    ArmPose pose = m_Holding && !pickupObj ? ArmPose::Front : ArmPose::Free;
    if (holdingOverhead) pose = pickupOverHead->pouring ? ArmPose::Pouring : ArmPose::Overhead;
    m_Animator->SetInteger("Carry", int(pose));
}

void char_controller::UpdateIKWeight() {
    float pull = 0;
    for (const Effector part : {Effector::Body, Effector::LeftHand, Effector::RightHand, Effector::RightFoot})
        pull += body_IK->At(part).positionWeight;
    // One hand at 0.3 is enough to turn the whole solver fully on.
    body_IK->weight = pull > 0 ? 1 : 0;
    if (shoulderIK) shoulderIK->SetEnabled(pull > 0 && holdingOverhead);
}

}  // namespace mirelo
