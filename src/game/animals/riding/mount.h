#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class AnimalMotor;
class Rider;

/// Steers the motor beside it by the player's movement actions, as seen from the camera. On while it is ridden.
class MountInput : public Component {
public:
    bool jumpEnabled = true;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ReadJump();

    Ref<AnimalMotor> animal;
};

/// Makes an animal rideable while it is enabled.
class Mount : public Component {
public:
    /// How far above its origin a seated rider's hips are.
    static constexpr float kSeatedHipMetres = 0.42f;

    /// The rider becomes its child.
    Ref<SceneObject> seat;
    /// Optional: the seat keeps to this bone, plus `seatOffset` in metres.
    Ref<SceneObject> saddleBone;
    Vec3 seatOffset;
    /// How far to the side a rider gets off, in metres.
    float dismountDistance = 1;
    bool canBeMounted = true;
    Ref<AnimalMotor> animal;  ///< optional
    Ref<MountInput> input;    ///< optional

    bool mounted = false;
    Event<> OnMounted;
    Event<> OnDismounted;

    void EnableInput(bool on);
    /// Holds the animal still under a paused rider.
    void SetFrozen(bool frozen);

    void OnLateFrame() override;
};

/// A trigger below a Mount, in which a rider may get on.
class MountTrigger : public Component, public PhysicsListener {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace mirelo
