#include "game/player/parts/arms_off_walls.h"

#include <algorithm>
#include <optional>

#include "engine/animation/two_bone_ik.h"
#include "engine/physics/physics.h"

namespace mirelo {
namespace {

/// Thin, so that the cast can start at the shoulder, which her body holds only a little way off a wall.
constexpr float kProbeRadius = 0.02f;

/// A wall's face that the reach from `from` to `to` meets, and how far `to` would have to come back out of it to keep
/// `clearance` from it.
struct Contact {
    Vec3 normal;
    float depth;
};

std::optional<Contact> Meet(Physics& physics, Vec3 from, Vec3 to, float clearance, LayerMask walls) {
    const Vec3 reach = to - from;
    const float length = Length(reach);
    if (length <= 0) return std::nullopt;
    const auto hit = physics.SphereCast(from, kProbeRadius, reach, length + clearance, walls);
    if (!hit) return std::nullopt;
    const float depth = clearance - Dot(to - hit->point, hit->normal);
    if (depth <= 0) return std::nullopt;
    return Contact{hit->normal, depth};
}

}  // namespace

void ArmsOffWalls::Modify() {
    auto& ik = Owner().Require<FullBodyIK>();
    for (const auto& [hand, arm] : {std::pair{Effector::LeftHand, &ik.leftArm}, {Effector::RightHand, &ik.rightArm}}) {
        if (ik.At(hand).positionWeight * ik.weight > 0) continue;
        KeepClear(*arm);
    }
}

void ArmsOffWalls::KeepClear(const IKLimb& arm) {
    const float scale = Owner().WorldScale().y;
    KeepElbowClear(arm, scale);
    KeepHandClear(arm, scale);
}

// The whole arm turns at the shoulder, keeping its bend, until the elbow rests on the wall.
void ArmsOffWalls::KeepElbowClear(const IKLimb& arm, float scale) {
    const Vec3 shoulder = arm.upper->Position(), elbow = arm.lower->Position();
    const auto contact = Meet(Use<Physics>(), shoulder, elbow, elbowClearance * scale, walls);
    if (!contact) return;
    Turn(*arm.upper, FromToRotation(elbow - shoulder, elbow + contact->normal * contact->depth - shoulder));
}

// The elbow bends until the hand, its palm and its wrist both, rests on the wall.
void ArmsOffWalls::KeepHandClear(const IKLimb& arm, float scale) {
    Physics& physics = Use<Physics>();
    const Vec3 shoulder = arm.upper->Position(), elbow = arm.lower->Position();
    const Vec3 wrist = arm.end->Position(), palm = arm.end->LocalToWorld(arm.tip);
    const float clearance = handClearance * scale;
    std::optional<Contact> deepest;
    for (const Vec3& point : {wrist, palm}) {
        const auto contact = Meet(physics, shoulder, point, clearance, walls);
        if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
    }
    if (!deepest) return;

    const Vec3 out = deepest->normal * deepest->depth;
    const Vec3 bend = ProjectOnPlane(elbow - shoulder, Normalized(palm - shoulder));
    const TwoBoneOutput solved = SolveTwoBone({shoulder, elbow, palm, palm + out, bend});
    Turn(*arm.upper, FromToRotation(elbow - shoulder, solved.middle - shoulder));
    Turn(*arm.lower,
         FromToRotation(arm.end->LocalToWorld(arm.tip) - arm.lower->Position(), solved.end - solved.middle));
}

}  // namespace mirelo
