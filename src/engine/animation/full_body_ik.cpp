/*
 * Bends an animated biped towards its weighted effectors. Each pass refreshes the effectors from
 * their targets, moves the hips, crouches and leans for a hand out of easy reach, and then solves
 * the legs and arms. The order matters: a limb solved before the hips or spine moved would be
 * carried off its target again. `ShoulderRotator` reads the same effectors in an earlier stage, so
 * the arms are measured here from shoulders that have already turned.
 */
#include "engine/animation/full_body_ik.h"

#include <algorithm>

#include "engine/animation/two_bone_ik.h"

namespace mirelo {
namespace {

/// Of an arm's length: beyond this the body starts to help.
constexpr float kEasyReach = 0.92f;
/// The hips go back by this share of a crouch, which keeps the weight over the feet.
constexpr float kCrouchSetBack = 0.3f;
/// The head gives back this share of a lean, to keep looking ahead.
constexpr float kHeadLift = 0.6f;
/// A raised arm stays bowed, to pass around the head.
constexpr float kRaisedStraightest = 0.82f;

Vec3 TipOf(const IKLimb& limb) {
    return limb.end->LocalToWorld(limb.tip);
}

float LengthOf(const IKLimb& limb) {
    return Distance(limb.upper->Position(), limb.lower->Position()) + Distance(limb.lower->Position(), TipOf(limb));
}

}  // namespace

void FullBodyIK::Modify() {
    bool pulled = false;
    for (IKEffector& effector : effectors) {
        if (effector.target) {
            effector.position = effector.target->Position();
            effector.rotation = effector.target->Rotation();
        }
        // A bend weight alone does not start the solver; some effector needs a position or
        // rotation weight above 0.
        pulled |= effector.positionWeight > 0 || effector.rotationWeight > 0;
    }
    if (!pulled || weight <= 0 || iterations <= 0) return;

    // Taken before the hips move, because that carries the legs along. A foot without weights is
    // solved back to this spot and this rotation.
    const Vec3 leftFoot = TipOf(leftLeg), rightFoot = TipOf(rightLeg);
    const Quat leftSole = leftLeg.end->Rotation(), rightSole = rightLeg.end->Rotation();
    MoveHips();
    StoopToReach();
    ReachWithLeg(leftLeg, Effector::LeftFoot, leftFoot, leftSole);
    ReachWithLeg(rightLeg, Effector::RightFoot, rightFoot, rightSole);
    // Unlike the legs, a hand without pull is skipped and follows the body. A partial pull blends
    // from where the lean has just put the tip.
    if (Pull(Effector::LeftHand) > 0) Reach(leftArm, At(Effector::LeftHand), TipOf(leftArm));
    if (Pull(Effector::RightHand) > 0) Reach(rightArm, At(Effector::RightHand), TipOf(rightArm));
}

void FullBodyIK::MoveHips() {
    Remember(*hips);
    hips->SetPosition(Lerp(hips->Position(), At(Effector::Body).position, Pull(Effector::Body)));
}

void FullBodyIK::StoopToReach() {
    const Vec3 up = Owner().Up();
    const float scale = Owner().WorldScale().y;
    Vec3 shortfall;
    for (const auto& [hand, arm] : {std::pair{Effector::LeftHand, &leftArm}, {Effector::RightHand, &rightArm}}) {
        if (Pull(hand) <= 0) continue;
        const Vec3 reach = At(hand).position - arm->upper->Position();
        // An arm of 0.6 m reaches 0.552 m with ease, so a target 0.7 m away at full pull is missed
        // by 0.148 m. The larger miss of the two hands counts, not their sum.
        const Vec3 missing = (reach - ClampLength(reach, LengthOf(*arm) * kEasyReach)) * Pull(hand);
        if (SqrLength(missing) > SqrLength(shortfall)) shortfall = missing;
    }
    const float alreadyCrouched = Pull(Effector::Body);
    // Only the downward part of the miss lowers the hips. A full pull on the body cancels the
    // crouch, as `MoveHips` has then placed them already.
    const float crouch = Clamp(-Dot(shortfall, up), 0, maxCrouchMetres * scale) * (1 - alreadyCrouched);
    hips->SetPosition(hips->Position() - (up + Owner().Forward() * kCrouchSetBack) * crouch);

    // The lean also has to make up for the distance that the crouch moved the hips back.
    const Vec3 outwards = ProjectOnPlane(shortfall, up) + Owner().Forward() * (crouch * kCrouchSetBack);
    const float back = Distance(spine->Position(), (leftArm.upper->Position() + rightArm.upper->Position()) * 0.5f);
    // The lean fades out as the miss points upwards and is gone from 30 degrees above the level,
    // where the dot product reaches 0.5.
    const float rising = Clamp01(Dot(Normalized(shortfall), up) * 2);
    // Arc over radius gives the angle: 0.1 m to cover with a back of 0.5 m is 0.2 radians, about
    // 11.5 degrees.
    const float lean = std::min(Degrees(Length(outwards) / back), maxLeanDegrees) * (1 - rising);
    const Vec3 axis = Normalized(Cross(up, outwards));
    if (axis == Vec3()) return;
    Turn(*spine, AngleAxis(lean, axis));
    if (head) Turn(*head, AngleAxis(-lean * kHeadLift, axis));
}

void FullBodyIK::ReachWithLeg(const IKLimb& leg, Effector foot, Vec3 planted, Quat flat) {
    Reach(leg, At(foot), planted);
    Remember(*leg.end);
    // Set after `Reach`, whose turns of the leg carry the foot with them; it starts from the
    // rotation the foot had before the hips moved.
    leg.end->SetRotation(Slerp(flat, At(foot).rotation, At(foot).rotationWeight * weight));
}

void FullBodyIK::Reach(const IKLimb& limb, const IKEffector& effector, Vec3 from) {
    SceneObject &upper = *limb.upper, &lower = *limb.lower, &end = *limb.end;
    const float pull = Clamp01(effector.positionWeight * weight);
    const Vec3 root = upper.Position(), middle = lower.Position(), tip = TipOf(limb);
    const Vec3 preferred = Owner().Rotation() * limb.bendDirection;
    // Zero for a straight limb, whose middle joint lies on the line from root to tip; `preferred`
    // then decides alone.
    const Vec3 animated = Normalized(ProjectOnPlane(middle - root, Normalized(tip - root)));
    // A limb pulled far from its animation bends the natural way even when nobody asks.
    const float natural = std::max(effector.bendWeight * weight, pull * 0.6f);
    const Vec3 bend = animated == Vec3() ? preferred : Lerp(animated, Normalized(preferred), natural);
    // For a target at a dot product of 0.55, `raised` is 0.5, and at full pull the limb may
    // straighten to 0.91.
    const float raised = InverseLerp(0.3f, 0.8f, Dot(Normalized(effector.position - root), Owner().Up()));
    const float straightest = Lerp(1, kRaisedStraightest, raised * pull);
    const TwoBoneOutput solved =
        SolveTwoBone({root, middle, tip, Lerp(from, effector.position, pull), bend, limb.maxStretch, straightest});

    Turn(upper, FromToRotation(middle - root, solved.middle - root));
    Remember(lower);
    Remember(end);
    lower.SetPosition(solved.middle);
    // A lower part of 0.3 m with a stretch of 1.1 moves `end` out by 0.03 m. This precedes the
    // turn below, which then swings the lengthened part onto the solved end.
    end.SetPosition(end.Position() + (TipOf(limb) - solved.middle) * (solved.stretch - 1));
    Turn(lower, FromToRotation(TipOf(limb) - solved.middle, solved.end - solved.middle));
    if (effector.rotationWeight > 0)
        end.SetRotation(Slerp(end.Rotation(), effector.rotation, effector.rotationWeight * weight));
}

void ShoulderRotator::Modify() {
    auto& ik = Owner().Require<FullBodyIK>();
    for (const auto& [hand, arm] : {std::pair{Effector::LeftHand, &ik.leftArm}, {Effector::RightHand, &ik.rightArm}}) {
        SceneObject& shoulder = *arm->upper->Parent();
        const Vec3 up = Owner().Up(), joint = arm->upper->Position();
        // A target 30 degrees above the joint gives 0.5, so at full weight the default maximum of
        // 20 turns the shoulder by 10 degrees. Targets level with the joint or below it give none.
        const float raised = Clamp01(Dot(Normalized(ik.At(hand).position - joint), up));
        const float degrees = maxDegrees * raised * Clamp01(ik.At(hand).positionWeight * ik.weight);
        if (degrees > 0) Turn(shoulder, AngleAxis(degrees, Normalized(Cross(joint - shoulder.Position(), up))));
    }
}

}  // namespace mirelo
