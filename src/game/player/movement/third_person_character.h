#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace mirelo {

class Animator;
class Doorway;
class char_controller;
class MThirdPersonInput;
class ReactiveAudio;

/// Walks by the animator's root motion; jumps, glides, floats and swims as a physics body.
class MThirdPersonCharacter : public Component, public PhysicsListener {
public:
    /// One step. `move` is a world direction up to 1 long.
    void Move(Vec3 move, bool jump, float speed);
    /// For an input source of another kind: x and z in the world.
    virtual void SetInputAxis(Vec2 move) { m_Move = {move.x, 0, move.y}; }
    /// A launch with no steering until the next landing.
    void Fling(Vec3 velocity);
    void LaunchAirControl(Vec3 velocity);
    void TempDisable();
    void TempEnable();
    /// Grips the ground, so as not to slide down slopes.
    void SetStatic();
    /// Puts the animator in the standing pose at once.
    void StandStill();
    void CheckForward();
    void PauseSwim();
    /// Nothing to do: every step finds the water anew.
    void ResetWater() {}
    void Turn(float amount) { FPTurn = amount; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // On the ground
    LayerMask m_Mask = kAllLayers;
    /// Who is walked round, as a post is, but never stood on: people.
    LayerMask roundMask = 0;
    float m_GroundCheckDistance = 0.1f;  ///< metres; the probe starts 0.25 above the feet
    float m_MovingTurnSpeed = 360;       ///< degrees a second for each radian left to turn
    float m_StationaryTurnSpeed = 180;
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_RunCycleLegOffset = 0.2f;
    float runDelay = 6;  ///< seconds of walking before running by itself
    bool momentum = false;
    float momentumDelay = 2;  ///< seconds
    bool noAnimMove = false;  ///< move by the input instead of by root motion
    /// Metres that what she carries reaches out past her own front: a wall it meets is gone round, or along to a
    /// doorway, as one that her body meets.
    float carriedAhead = 0;
    bool SlowSlopes = true;
    bool projectMovement = true;
    bool tiny = false;
    float manualForward = 0;
    float manualTurn = 0;
    PhysicsMaterial staticMat;
    PhysicsMaterial moveMat;

    // In the air
    float m_JumpPower = 12;  ///< metres a second
    float m_GravityMultiplier = 2;
    float fallMult = 2.5f;   ///< extra gravity when falling,
    float lowFallMult = 2;   ///< when rising with the button let go,
    float holdJumpMult = 1;  ///< and with it held
    float MaxSpeed = 4;
    float airDrag = 1;  ///< share of the speed kept each step
    float airAccel = 1;
    float birdSpeed = -3;  ///< the fastest fall under a bird
    bool bunnyHop = false;
    bool balloon = false;
    bool snowPotion = false;

    // In water
    float swimHeight = 1;  ///< metres from the feet to the surface
    float FloatSpeed = 100;
    ForceMode floatForceMode = ForceMode::Acceleration;

    Ref<ReactiveAudio> sound;
    Ref<SceneObject> shadow;  ///< shown while off the ground

    // Written by the input
    Vec3 m_Move;
    bool m_Jump = false;
    bool sprintButton = false;
    bool holdingJump = false;
    float jumpHeld = 0;  ///< seconds

    // State
    bool m_IsGrounded = false;
    bool swimming = false;
    bool inWater = false;
    bool noSwim = false;
    bool flung = false;
    bool blocked = false;
    float SpeedMult = 1;
    float m_TurnAmount = 0;  ///< radians
    float m_ForwardAmount = 0;
    float FPTurn = 0;  ///< the last turn asked for; the body follows its move instead
    float movingTime = 0;
    float stoppedTime = 0;
    float airTime = 0;
    float lastGroundSpeed = 0;
    float lastGroundY = 0;
    float scaler = 1;
    float _waterSurfacePosY = 0;
    Vec3 m_GroundNormal{0, 1, 0};
    Ref<SceneObject> CurrentWater;

    Ref<Rigidbody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider> controlCollider;
    Ref<MThirdPersonInput> inputs;
    Ref<char_controller> player;

private:
    float Cadence() const;
    float GetWaterHeight() const;
    void CheckGroundStatus();
    /// Returns whether the player hopped straight off again.
    bool Land();
    void LeaveGround();
    void SetGrounded(bool grounded);
    void UpdateFriction(Vec3 move);
    /// Lifts the body onto a kerb or step just ahead.
    void StepUp();
    void HoldStepHeight();
    void UpdateSwimming(Vec3 move);
    bool AutoRunning() const { return movingTime > runDelay && !tiny; }
    Vec3 ScaleMove(Vec3 move);
    void TurnTowardsMove(Vec3 move);
    void DoJump();
    void HandleAirborneMovement(bool jump);
    void SteerInAir();
    void AddExtraGravity();
    void Glide();
    void HandleSwimMovement(bool jump);
    void OnEnterWater();
    void Launch(Vec3 velocity);
    void OnAnimatorMove();
    void UpdateAnimator(Vec3 move);
    void SetHorizontalVelocity(Vec3 velocity);
    /// Turns a walk into something small along its face, so that she goes round it.
    /// A thin box swept ahead of her, from above a step to her head.
    struct Probe {
        Vec3 middle, half;
        Quat facing;
        Vec3 along, right;
        float radius = 0, reach = 0;
    };
    Vec3 SlideRound(Vec3 velocity);
    Probe ProbeAhead(Vec3 along, float speed) const;
    /// Along the face of a small thing met about square, the way round it that is open, if any.
    std::optional<Vec3> WayRound(const Probe& probe, const RaycastHit& hit, Vec3 face);
    /// Along the wall to a doorway in it a few steps off, met square at that wall; none elsewhere.
    std::optional<Vec3> TowardsDoorway(const Probe& probe, Vec3 face);
    float PastItsSide(const Probe& probe, const CapsuleCollider& thing, float way) const;
    float PastItsEnd(const Probe& probe, const Collider& fence, float way) const;
    static Vec2 SpanAcross(const Probe& probe, const Collider& thing);
    static float GapAcross(const Probe& probe, const Collider& one, const Collider& other);
    static float DepthAlong(const Collider& thing, Vec3 face);
    static bool Within(const Probe& probe, const Collider& post, const Collider& fence);
    static Collider& WallItEnds(const Probe& probe, Collider& met, const std::optional<RaycastHit>& right,
                                const std::optional<RaycastHit>& left);
    Vec3 NotRounding(Vec3 velocity);
    static bool Ramp(const Collider& collider);
    bool StepBefore(Vec3 along, float distance) const;
    void Play(const char* clip);

    float m_OrigGroundCheckDistance = 0;
    float stepHeight = 0;   ///< where the feet are held while stepping up
    float stepSeconds = 0;  ///< left of that
    Vec3 swimVector;
    Ref<Collider> roundingCollider;      ///< the thing she last went round square on
    float roundingSide = 0;              ///< and the way she took, so that she keeps to it
    Vec3 ledVelocity{};                  ///< along a face she is led round, or none
    std::vector<Ref<Doorway>> doorways;  ///< found in the scene the first time she meets a wall
    bool doorwaysSought = false;
};

}  // namespace mirelo
