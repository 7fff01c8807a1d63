#pragma once

#include <array>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

enum class Effector { Body, LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr std::array kEffectors{Effector::Body, Effector::LeftHand, Effector::RightHand, Effector::LeftFoot,
                                       Effector::RightFoot};

/// Where one part of the body should be, and how strongly (0..1).
struct IKEffector {
    Ref<SceneObject> target;
    /// In the world. They follow `target` while there is one.
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
    /// How far the elbow or knee turns from its animated direction to the limb's `bendDirection`.
    float bendWeight = 0;
};

struct IKLimb {
    Ref<SceneObject> upper, lower, end;
    /// The point that meets the target, such as the palm, in the space of `end`.
    Vec3 tip;
    /// In the character's space.
    Vec3 bendDirection{0, 0, 1};
    float maxStretch = 1;
};

/// Pulls a biped's hips, hands and feet to their effectors. The feet stay planted when the hips move, and the body
/// crouches and leans to help a hand that cannot reach. It sits on the object whose forward is the character's.
class FullBodyIK : public PoseModifier {
public:
    FullBodyIK() : PoseModifier(Stage::Limbs) {}

    /// Scales every effector's weights.
    float weight = 1;
    /// 0 switches the solver off.
    int iterations = 4;
    Ref<SceneObject> hips, spine, head;
    IKLimb leftArm, rightArm, leftLeg, rightLeg;
    /// At full size.
    float maxCrouchMetres = 0.3f;
    float maxLeanDegrees = 44;

    IKEffector& At(Effector effector) { return effectors[static_cast<std::size_t>(effector)]; }
    /// Sets both arms' bend weight.
    void BendElbows(float bendWeight) {
        At(Effector::LeftHand).bendWeight = At(Effector::RightHand).bendWeight = bendWeight;
    }

private:
    void Modify() override;
    float Pull(Effector effector) { return Clamp01(At(effector).positionWeight * weight); }
    void MoveHips();
    void StoopToReach();
    void Reach(const IKLimb& limb, const IKEffector& effector, Vec3 from);
    void ReachWithLeg(const IKLimb& leg, Effector foot, Vec3 planted, Quat flat);

    std::array<IKEffector, kEffectors.size()> effectors;
};

/// Shrugs the shoulders as the arms rise, so that they reach higher. It sits beside a `FullBodyIK`.
class ShoulderRotator : public PoseModifier {
public:
    ShoulderRotator() : PoseModifier(Stage::Interactions) {}

    float maxDegrees = 20;

private:
    void Modify() override;
};

}  // namespace mirelo
