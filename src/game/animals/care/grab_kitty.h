#pragma once

#include "engine/animation/full_body_ik.h"
#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class InteractionObject;
class kitty_AI;

/// Carries a small animal in the player's arms, where it can be moved about, shaken and flipped.
class GrabKitty : public Component {
public:
    Ref<SceneObject> holdPoint;
    float pickUpTime = 0.3f;  ///< seconds
    float JiggleSpeed = 2;    ///< metres a second
    float mouseSpeedMultiplier = 1;
    float rotateSpeed = 1;    ///< degrees in a physics step's time
    float letGoDelay = 0.5f;  ///< seconds
    Vec2 armLimits;
    Vec3 ridingOffset;
    Quat lean;  ///< of the held animal, in the player's frame

    Ref<kitty_AI> kitty;
    bool holding = false;
    bool heldInPlace = false;
    bool holdy = false;  ///< the player is moving it about
    bool dropping = false;
    bool flipped = false;  ///< its belly is to the player

    void DoGrab(kitty_AI& animal);
    void FreezeCat(kitty_AI& animal);
    void KinematicSpine(kitty_AI& animal);
    void UnfreezeCat(kitty_AI& animal);
    /// Lets go, and opens the hands a moment later.
    void DoDrop();
    void DropImmediate();
    /// Lets go and leaves the animal frozen, for a seat to take.
    void DropFlopped();
    void DoStore();

    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsOwnGrip(Effector effector, const InteractionObject* object) const;
    void OnStart(Effector effector, InteractionObject* object);
    void OnPause(Effector effector, InteractionObject* object);
    void Glide();
    void RestArms();
    void MoveArms();
    void SetFlipped(bool on);
    void EndSteering();
    void IgnorePlayer(bool ignore);
    void Release();
    void OpenHands();
    Routine FinishDrop();

    Ref<char_controller> player;
    Vec3 temp_hold;
    Vec2 arm_move;
    Quat holdRotation;
    float holdWeight = 0;
    float holdWeightVel = 0;
    Vec3 pickUpPosition;
    Quat pickUpRotation;
};

}  // namespace mirelo
