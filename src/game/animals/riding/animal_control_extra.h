#pragma once

#include <array>
#include <optional>

#include "game/animals/movement/animal_motor.h"

namespace mirelo {

class MountInput;
class ParticleSystem;

/// Extra controls of a ridden animal: the "Speed" action steps its gears, and in drift mode its gear is rewritten each
/// frame from the throttle, the slide and the "Grab" action.
class AnimalControlExtra : public Component {
public:
    void FasterEverything();
    /// As the rider gets on: the ridden gears take the place of the animal's own.
    void BeginRide();
    /// As the rider gets off: its own gears come back, and a drift starts afresh.
    void EndRide();

    void OnCreate() override;
    void OnFrame() override;

    bool flying = false;  ///< two gears, which toggle
    Ref<AnimalMotor> animal;
    Ref<MountInput> m_Input;
    /// Its gears while ridden; without them it keeps its own.
    std::optional<std::array<AnimalMotor::Gear, 3>> riddenGears;

    bool driftControl = false;
    float rpm = 0;
    float rpmAccel = 1;  ///< per second
    float rpmDecel = 1;  ///< a quarter of the fall per second
    float rpmMax = 1000;
    float traction = 1;      ///< the slide, smoothed
    float tractionRise = 1;  ///< per frame
    float tractionFall = 1;
    AnimalMotor::Gear drift{1, 6, 1};
    Ref<ParticleSystem> driftDust;  ///< optional
    float minDust = 0.1f;           ///< metres between puffs
    Vec3 lastDust;
    // The ranges of the drift gear's speed, grip, turn speed and turn response.
    float minPos = 1, maxPos = 20;
    float posRise = 1;  ///< per second, less the traction
    float minPosLerp = 1, maxPosLerp = 10;
    float minRot = 1, maxRot = 2;
    float minRotLerp = 1, maxRotLerp = 6;

private:
    void StepGear();
    void Drift(float throttle, bool handbrake);
    void RaiseDust(float slide);

    std::optional<std::array<AnimalMotor::Gear, 3>> ownGears;  // while ridden
};

}  // namespace mirelo
