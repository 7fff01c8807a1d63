#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class AnimalMotor;
class Collider;

/// Steers a flying broom to its target, or about the player. Switch it off while the broom is ridden.
class BroomAI : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { targetPos = Owner().Position(); }
    void OnFrame() override;
    void OnDisable() override;

    Ref<SceneObject> target;
    float maxSpeed = 50;            ///< the most that distance multiplies its speed
    float stoppingDistance = 0.5f;  ///< metres
    bool randomWander = false;
    float wanderRange = 20;
    Ref<SceneObject> groundTarget;  ///< optional: kept on the ground below a wandering broom
    Ref<Collider> coll;             ///< optional: off while far from the target, so that nothing holds it up

    Ref<AnimalMotor> animal;
    Ref<SceneObject> player;
    Vec3 targetPos;
    float wanderTime = 0;

private:
    Vec3 FlightDirection();
    void Wander();
    void ChooseGoal();
};

}  // namespace mirelo
