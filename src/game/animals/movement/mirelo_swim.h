#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class AnimalMotor;

/// Tells the motor beside it whether the animal is in water, and where the surface is.
class MireloSwim : public Component, public PhysicsListener {
public:
    Ref<AnimalMotor> swim;
    Ref<SceneObject> CurrentWater;  ///< the volume entered last
    int _isInWater = 0;             ///< how many volumes it is in

    void ResetSwim() { SetCount(0); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetCount(int volumes);
};

}  // namespace mirelo
