#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class FloatOnWater;
class kitty_AI;
class Rigidbody;
class RollerInput;

/// The body of the rolling ride, in place of its animal's legs: it rolls after a target, and faces one that is near.
class RollerController : public Component {
public:
    /// From the ground or from water.
    void Jump();
    void EnableMount();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    bool startMountable = false;
    float turnForce = 1;
    float forwardForce = 1;       ///< newtons
    Ref<SceneObject> target;      ///< the animal's own, or the rider's steering point
    Ref<SceneObject> tempTarget;  ///< the animal's own, during a ride
    float followDistance = 5;     ///< metres
    float maxSpeed = 5;           ///< the most that distance multiplies the force
    /// Carries the seat. It keeps to the body without rolling.
    Ref<SceneObject> mountParent;
    float mountTurnSpeed = 1;  ///< degrees a second
    float jumpForce = 1;       ///< newtons, for one physics step
    LayerMask m_Mask = kAllLayers;
    float groundCheckDistance = 0.5f;
    /// Metres. When set, it may also jump off whatever holds it up to one side of the ground ray: wedged between two
    /// things, nothing lies straight below it, and the stick alone cannot roll it up out of the gap.
    float bodyRadius = 0;
    /// The drawn animal. While ridden it stands upright on the rolling body, facing the way the seat faces, so that
    /// its face leads rather than tumbling round to the rider's back.
    Ref<SceneObject> look;

    Vec3 m_GroundNormal{0, 1, 0};
    bool m_IsGrounded = false;
    Ref<RollerInput> rollInput;
    Ref<Rigidbody> rb;
    Ref<kitty_AI> kitty;
    Ref<FloatOnWater> floaty;
    Ref<SceneObject> player;

private:
    void RollAlong(Vec3 way);
    void TurnTo(Vec3 way);
    void AttendToPlayer();
    void CheckGround();
    void FaceAlongSeat();
    void LeaveLookToBody();

    Vec3 lookOffset;  ///< where the drawn animal sits on the body, in the body's space
    bool lookUpright = false;
};

}  // namespace mirelo
