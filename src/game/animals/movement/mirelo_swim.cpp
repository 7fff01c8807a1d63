/*
 * Counts the water volumes an animal overlaps from trigger events, tells the motor whether that
 * count is above zero, and gives it a surface point at the animal's x and z each physics step.
 */
#include "game/animals/movement/mirelo_swim.h"

#include "engine/physics/collider.h"
#include "game/animals/movement/animal_motor.h"
#include "game/layers.h"
#include "game/presentation/world/water.h"

namespace mirelo {

void MireloSwim::OnCreate() {
    swim = Owner().Require<AnimalMotor>();
}

void MireloSwim::SetCount(int volumes) {
    _isInWater = volumes;
    if (swim) swim->inWater = volumes > 0;
}

void MireloSwim::OnTriggerEnter(Collider& other) {
    if (other.Owner().layer != layer::kWater) return;
    CurrentWater = other.Owner();
    SetCount(_isInWater + 1);
    OnPhysicsStep();
}

void MireloSwim::OnTriggerExit(Collider& other) {
    if (other.Owner().layer == layer::kWater && _isInWater > 0) SetCount(_isInWater - 1);
}

void MireloSwim::OnPhysicsStep() {
    if (_isInWater <= 0) return;
    // With no volume to measure, the count is cleared, which also takes the motor out of water.
    if (!CurrentWater) return ResetSwim();
    const Vec3 position = Owner().Position();
    swim->waterSurface = {position.x, WaterHeight(*CurrentWater, position), position.z};
}

}  // namespace mirelo
