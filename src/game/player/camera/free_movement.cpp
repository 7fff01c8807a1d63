/*
 * Polls a few keys each frame and, while flying is on, moves its own object by the stick, relative
 * to the camera's view.
 */
#include "game/player/camera/free_movement.h"

#include <utility>

#include "engine/input/input.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kFlyingFollowSpeed = 2;
constexpr float kWalkingFollowSpeed = 5;
constexpr float kClimbShare = 0.5f;

// The target waits in tempTarget while the camera is parked, so that a second press puts the same
// one back.
void ToggleParked(my_Cam& cam) {
    if (cam.target) {
        cam.tempTarget = std::exchange(cam.target, nullptr);
    } else {
        cam.target = cam.tempTarget;
    }
}

}  // namespace

void FreeMovement::EnterFree() {
    free = true;
    MireloGlobal::player()->HidePlayer();
    MireloGlobal::cam()->followSpeed = kFlyingFollowSpeed;
}

void FreeMovement::ExitFree() {
    free = false;
    MireloGlobal::player()->ShowPlayer();
    MireloGlobal::cam()->followSpeed = kWalkingFollowSpeed;
}

void FreeMovement::OnFrame() {
    const Input& input = Use<Input>();
    if (input.ControlPressed("key:K")) free ? ExitFree() : EnterFree();
    if (input.ControlPressed("key:V")) ToggleParked(*MireloGlobal::cam());
    if (input.ControlPressed("key:I") && UIcam) UIcam->SetActive(!UIcam->ActiveSelf());
    if (free) Fly();
}

void FreeMovement::Fly() {
    const Input& input = Use<Input>();
    const Vec3 stick{input.Axis(InputAction::MoveHorizontal), 0, input.Axis(InputAction::MoveVertical)};
    Vec3 move = MireloGlobal::cam()->Owner().Rotation() * stick;
    // Flattened before the climb is added, so that Jump and AnimalMenu still change the height
    // when it is locked.
    if (lockHeight) move.y = 0;
    if (input.Held(InputAction::Jump)) {
        move.y += kClimbShare;
    } else if (input.Held(InputAction::AnimalMenu)) {
        move.y -= kClimbShare;
    }
    // The doubling scales the climb too: with the stick at rest and moveSpeed 1, Jump rises 0.5
    // metres a second, or 1 with Speed held.
    const float speed = input.Held(InputAction::Speed) ? 2 * moveSpeed : moveSpeed;
    Owner().SetPosition(Owner().Position() + move * speed * Time::Delta());
}

}  // namespace mirelo
