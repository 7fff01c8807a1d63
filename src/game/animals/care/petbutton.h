#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class InteractionObject;
class InteractionTrigger;
class kitty_AI;

/// Walks the player to an animal's flank and leads the right hand along its back. It sits on an object that keeps
/// level with the animal, beside an interaction object and its trigger.
class Petbutton : public Component {
public:
    /// After the player's input, whose move it replaces.
    static constexpr int kPriority = 10;

    /// One place that the hand strokes to.
    struct Target {
        Ref<SceneObject> targetTransform;
        Vec3 PosOffset;  ///< metres, along this object's axes
        float SpeedMultiplier = 1;
    };

    Ref<kitty_AI> kittyAI;
    std::vector<Target> tList;
    Ref<SceneObject> leftPos, rightPos;  ///< where the player stands
    float positionSpeed = 1;             ///< metres a second
    float rotationSpeed = 1;             ///< degrees a second
    float speed = 0.5f;                  ///< of the hand, metres a second
    bool forceCrouch = false;

    bool pettingTarget = false;
    bool movingPlayer = false;
    bool Petting = false;  ///< the hand is stroking
    bool playerOnLeft = false;
    std::size_t currentWayPoint = 0;

    Event<bool> OnStroking;

    void StartPetting() { movingPlayer = pettingTarget = true; }
    void StopPetting();
    bool Busy() const { return movingPlayer || Petting; }

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    const SceneObject& Spot() const { return *(playerOnLeft ? leftPos : rightPos); }
    Vec3 Destination() const;
    void TurnSideOn();
    void BeginStroking();
    void SetStroking(bool on);
    void WalkHand();
    void AdjustPose();

    Ref<char_controller> player;
    Ref<InteractionTrigger> trigger;
    Ref<SceneObject> RightHand;
};

}  // namespace mirelo
