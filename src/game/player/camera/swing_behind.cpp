/*
 * Each frame, Step spends some of the time left and turns the camera's yaw towards the heading; it
 * turns even once that time is gone, so Swinging must be asked first.
 */
#include "game/player/camera/swing_behind.h"

#include "engine/input/input.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kLookDeadZone = 0.001f;
constexpr float kSlowestShare = 0.1f;  // of full speed, at the end of the ease

}  // namespace

bool SwingBehind::PlayerLooks() {
    const Input& input = Use<Input>();
    return std::abs(input.Axis(InputAction::CameraHorizontal)) > kLookDeadZone ||
           std::abs(input.Axis(InputAction::CameraVertical)) > kLookDeadZone;
}

bool SwingBehind::PlayerTilts() {
    return std::abs(Use<Input>().Axis(InputAction::CameraVertical)) > kLookDeadZone;
}

void SwingBehind::Step(my_Cam& camera, float heading, TurnLog::Cause cause) {
    left -= Time::Delta();
    const float off = std::abs(DeltaAngle(camera.x, heading));
    broken = PlayerLooks() || camera.freezeAngle || camera.fixedCam;
    // Arriving and being interrupted both zero the time left; only Broken tells them apart
    // afterwards.
    if (broken || off < kDoneDegrees) return Stop();
    const float gathered = easeIn > 0 ? SmoothStep(0, 1, std::min(1.0f, (started - left) / easeIn)) : 1;
    const float easeOut = std::min(1.0f, off / kEaseDegrees);
    // Without the floor the last degrees would drag: 2 degrees off, easeOut is 0.05, raised here
    // to 0.1.
    const float share = std::max(std::min(gathered, easeOut), kSlowestShare);
    camera.TurnTowardsYaw(heading, speed * share * Time::Delta(), cause);
}

}  // namespace mirelo
