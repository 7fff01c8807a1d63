#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class Collider;
class InteractionObject;
class InteractionSystem;
class PickupObject;

/// The front grab: the right hand reaches for a thing and holds it before the body, where the player can steer it.
class GrabObject : public Component {
public:
    void DoGrab(PickupObject& grabTarget);
    /// Lets go now; the hand and the colliders come back after `letGoDelay`.
    void DoDrop();
    /// Ends the wait of `DoDrop` now, if one is under way.
    void FinishDrop();
    void DropImmediate();
    void DoStore();
    /// From the reach until it lets go.
    bool Carrying() const { return carrying; }
    void BendElbows(float weight);
    void ResetElbows() { BendElbows(0); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<SceneObject> holdPoint;
    float pickUpTime = 0.3f;  ///< seconds
    float JiggleSpeed = 2;    ///< metres a second
    float mouseSpeedMultiplier = 1;
    float letGoDelay = 0.5f;  ///< seconds
    Vec2 armLimits;           ///< metres sideways and up
    Vec3 ridingOffset;

    Ref<PickupObject> pickup;
    Ref<InteractionObject> obj;
    bool holding = false;
    bool heldInPlace = false;
    bool holdy = false;  ///< the player is steering it
    float holdWeight = 0;
    Vec3 arm_move;

private:
    void OnStart();
    void OnPause();
    void OnDrop();
    void BlendToHoldPoint();
    void MoveArm();
    void StopSteering();
    void LetGo();

    Ref<char_controller> player;
    Ref<InteractionSystem> interactionSystem;
    std::vector<Ref<Collider>> playerCollider;
    Vec3 temp_hold;  // the hold point at rest
    Vec3 pickUpPosition;
    float holdWeightVel = 0;
    bool carrying = false;
    bool dropping = false;
    bool wasKinematic = false;
};

}  // namespace mirelo
