/*
 * Steps a ridden animal's gears on input, and in drift mode works out a gear from throttle and
 * slide each frame and writes it over the one in use. BeginRide sets the animal's own gears aside
 * and EndRide puts them back, which also undoes what drifting wrote in between.
 */
#include "game/animals/riding/animal_control_extra.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "game/animals/riding/mount.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

constexpr float kCoastFactor = 4;
constexpr float kIdleRevs = 0.1f;
constexpr float kDustySlide = 0.5f;
constexpr float kFasterMetresPerGear = 1.5f;

}  // namespace

void AnimalControlExtra::OnCreate() {
    if (!animal) animal = Owner().Require<AnimalMotor>();
    m_Input = Owner().Require<MountInput>();
}

void AnimalControlExtra::OnFrame() {
    // Input counts only at normal time scale, so a paused or slowed game changes no gear.
    if (!m_Input->Enabled() || Time::Scale() != 1) return;
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::Speed)) StepGear();
    if (driftControl) Drift(input.Axis(InputAction::MoveVertical), input.Held(InputAction::Grab));
}

void AnimalControlExtra::StepGear() {
    if (flying) {
        animal->gear = animal->gear == AnimalMotor::kSlowestGear ? AnimalMotor::kMiddleGear : AnimalMotor::kSlowestGear;
    } else if (animal->gear < AnimalMotor::kFastestGear) {
        animal->SpeedUp();
    } else {
        // From the fastest gear it drops to the middle one, so on the ground this action does not
        // lead back to the slowest.
        animal->gear = AnimalMotor::kMiddleGear;
    }
}

void AnimalControlExtra::Drift(float throttle, bool handbrake) {
    const Vec3 velocity = Owner().Require<Rigidbody>().velocity;
    // Zero when moving straight ahead; at speed 5 it is 5 when moving sideways and 10 when moving
    // backwards.
    const float slide = (1 - Dot(Owner().Forward(), Normalized(velocity))) * Length(velocity);
    traction = MoveTowards(traction, slide, slide > traction ? tractionRise : tractionFall);
    rpm = Clamp(rpm + (throttle > 0 ? rpmAccel : -kCoastFactor * rpmDecel) * Time::Delta(), 0, rpmMax);

    const float revs = rpm / rpmMax;
    // A slide beyond `posRise` pushes the speed away from its goal, but never out of its range.
    drift.speed = Clamp(MoveTowards(drift.speed, Lerp(minPos, maxPos, revs), (posRise - traction) * Time::Delta()),
                        minPos, maxPos);
    drift.grip = Lerp(maxPosLerp, minPosLerp, traction);
    // The added idle share avoids a division by zero. With the default range, standing revs give
    // 10, cut to 2, and revs of 0.9 give 1.
    drift.turnSpeed = handbrake ? maxRot : Clamp(minRot / (revs + kIdleRevs), minRot, maxRot);
    drift.turnResponse = handbrake ? maxRotLerp : minRotLerp;
    // Gears count from 1, the array from 0.
    animal->gears.at(animal->gear - 1) = drift;
    RaiseDust(slide);
}

void AnimalControlExtra::RaiseDust(float slide) {
    if (!driftDust || slide <= kDustySlide || Distance(Owner().Position(), lastDust) <= minDust) return;
    driftDust->Emit(static_cast<int>(slide));
    lastDust = Owner().Position();
}

void AnimalControlExtra::BeginRide() {
    // A second call would otherwise save the ridden gears as the animal's own.
    if (ownGears) return;
    ownGears = animal->gears;
    if (riddenGears) animal->gears = *riddenGears;
}

void AnimalControlExtra::EndRide() {
    if (!ownGears) return;
    animal->gears = *ownGears;
    ownGears.reset();
    rpm = 0;
}

void AnimalControlExtra::FasterEverything() {
    float speed = 0;
    // The sum runs on through the loop: three gears get 1.5, 3 and 4.5.
    for (AnimalMotor::Gear& gear : animal->gears) gear.speed = speed += kFasterMetresPerGear;
}

}  // namespace mirelo
