#include "game/player/camera/door_in_view.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {

namespace {

// Near the middle, well clear of the control hints along the picture's left edge.
constexpr float kCentredDegrees = 12;
constexpr float kDegreesPerSecond = 120;
// Her feet this near the doorway's floor: off the last step, which the stairs' upper half is above.
constexpr float kOnFloorMetres = 0.1f;
// Still on the stairs after this long, she is doing something else there.
constexpr float kStairsSeconds = 5;
// Walking on for longer than this once down, she has found her own way.
constexpr float kStillHandsSeconds = 4;
constexpr float kTurningSeconds = 3;  // whatever holds the view meanwhile, it is hers again after this

bool HandsOnTheControls() {
    const Input& input = Use<Input>();
    for (const char* action : {InputAction::MoveHorizontal, InputAction::MoveVertical, InputAction::CameraHorizontal,
                               InputAction::CameraVertical})
        if (input.Axis(action) != 0) return true;
    return false;
}

}  // namespace

void DoorInView::Begin() {
    stage = Stage::WaitingForTheFloor;
    since = 0;
}

bool DoorInView::OnTheFloor() const {
    return std::abs(player->Position().y - door->Position().y) < kOnFloorMetres;
}

void DoorInView::OnFrame() {
    if (stage == Stage::Idle || !cam || !door || !player) return;
    since += Time::Delta();
    const bool held = cam->updateShadersOnly || cam->freezeAngle || cam->fixedCam || cam->freezeAll;
    if (held) return Stop();
    switch (stage) {
        case Stage::WaitingForTheFloor:
            if (since > kStairsSeconds) return Stop();
            if (!OnTheFloor()) return;
            stage = Stage::WaitingForStillHands;
            since = 0;
            return;
        case Stage::WaitingForStillHands:
            if (since > kStillHandsSeconds) return Stop();
            if (HandsOnTheControls()) return;
            stage = Stage::Turning;
            since = 0;
            return;
        case Stage::Turning: break;
        case Stage::Idle: return;
    }
    if (HandsOnTheControls() || since > kTurningSeconds) return Stop();
    const float towards = YawOf(door->Position() - cam->Owner().Position());
    if (std::abs(DeltaAngle(cam->x, towards)) < kCentredDegrees) return Stop();
    cam->TurnTowardsYaw(towards, kDegreesPerSecond * Time::Delta());
}

}  // namespace mirelo
