/*
 * While an animal is ridden, its input turns the movement axes and the jump button into motor
 * moves, and the mount keeps the seat on the saddle bone. The trigger tells a rider inside it
 * which mount is in reach, and a rider switches the input on after hopping on and off when hopping
 * off. Freezing stops mount, input, motor, animation and body together for a pause.
 */
#include "game/animals/riding/mount.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/rider.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

constexpr float kClimbRate = 0.6f;
constexpr float kSinkRate = 0.25f;

}  // namespace

void MountInput::OnCreate() {
    animal = Owner().Require<AnimalMotor>();
}

void MountInput::OnFrame() {
    if (Time::Scale() != 1) return;
    const Input& input = Use<Input>();
    const Camera* camera = Camera::Main();
    // Just the camera's yaw counts, so looking up or down neither tilts nor shortens the move.
    // Without a camera the axes are taken along the world's.
    const Quat view = AngleAxis(camera ? YawOf(camera->Owner().Forward()) : 0, kUp);
    Vec3 move = view * Vec3(input.Axis(InputAction::MoveHorizontal), 0, input.Axis(InputAction::MoveVertical));
    if (animal->ActiveState() == AnimalMotor::State::Fly)
        move.y = input.Held(InputAction::Jump) ? kClimbRate : -kSinkRate;
    animal->Move(move);
    if (jumpEnabled && input.Pressed(InputAction::Jump)) ReadJump();
}

// A second press in the air spreads the wings, if there are any.
void MountInput::ReadJump() {
    const auto state = animal->ActiveState();
    const bool airborne = state == AnimalMotor::State::Jump || state == AnimalMotor::State::Fall;
    animal->Activate(airborne ? AnimalMotor::State::Fly : AnimalMotor::State::Jump);
}

void MountInput::OnDisable() {
    if (animal) animal->StopMoving();
}

void Mount::EnableInput(bool on) {
    if (input) input->SetEnabled(on);
}

void Mount::SetFrozen(bool frozen) {
    // Unfreezing switches the input on as well, so a caller who wants the animal unsteered must
    // switch it off afterwards, as Rider::BeginDismount does.
    SetEnabled(!frozen);
    EnableInput(!frozen);
    if (!animal) return;
    animal->SetEnabled(!frozen);
    if (auto* animator = animal->Owner().Get<Animator>()) animator->speed = frozen ? 0 : 1;
    animal->Owner().Require<Rigidbody>().constraints = frozen ? freeze::kAll : freeze::kRotation;
}

void Mount::OnLateFrame() {
    if (mounted && saddleBone) seat->SetPosition(saddleBone->Position() + Owner().Rotation() * seatOffset);
}

void MountTrigger::OnTriggerStay(Collider& other) {
    if (auto* rider = other.Owner().Get<Rider>()) rider->MountTriggerEnter(*Owner().GetInParents<Mount>());
}

void MountTrigger::OnTriggerExit(Collider& other) {
    auto* rider = other.Owner().Get<Rider>();
    // Leaving one trigger must not clear another mount that the rider has taken up since.
    if (rider && rider->Montura == Owner().GetInParents<Mount>()) rider->MountTriggerExit();
}

}  // namespace mirelo
