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
constexpr float kGiveUpSeconds = 3;  // whatever holds the view meanwhile, it is hers again after this

bool TurningTheView() {
    const Input& input = Use<Input>();
    return input.Axis(InputAction::CameraHorizontal) != 0 || input.Axis(InputAction::CameraVertical) != 0;
}

}  // namespace

void DoorInView::Begin() {
    turnedFor = 0;
}

void DoorInView::OnFrame() {
    if (turnedFor < 0 || !cam || !door) return;
    turnedFor += Time::Delta();
    const bool held = cam->updateShadersOnly || cam->freezeAngle || cam->fixedCam || cam->freezeAll;
    if (held || TurningTheView() || turnedFor > kGiveUpSeconds) {
        turnedFor = -1;
        return;
    }
    const float towards = YawOf(door->Position() - cam->Owner().Position());
    if (std::abs(DeltaAngle(cam->x, towards)) < kCentredDegrees) {
        turnedFor = -1;
        return;
    }
    cam->TurnTowardsYaw(towards, kDegreesPerSecond * Time::Delta());
}

}  // namespace mirelo
