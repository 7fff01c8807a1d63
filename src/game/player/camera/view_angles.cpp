/*
 * Reads, sets and searches the orbiting view as a yaw and pitch in degrees. ViewAnglesOf and
 * TurnViewTo are a pair: one reads from whichever camera is in use, the other writes to both, so a
 * view read under one can be put back under the other. NearestViewShowing steps outwards through
 * candidate views and lets ShowsAll test each against the lens.
 */
#include "game/player/camera/view_angles.h"

#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kYawStepDegrees = 5;
constexpr float kPitchStepDegrees = 5;
constexpr float kFlattestPitch = 10;  // degrees down: flatter, the café's far wall fills the picture
constexpr float kSteepestPitch = 60;
// Turned further in one frame, the view was put there.
constexpr float kPutDegrees = 30;
constexpr float kMarginDegrees = 2;  // inside the picture's edges, so that all of it is plainly in

bool ShowsAll(ViewAngles view, Vec3 centre, float distance, const Camera& lens, std::span<const Vec3> points) {
    const Quat rotation = Euler(view.pitch, view.yaw, 0);
    const Vec3 eye = centre - rotation * kForward * distance;
    const Quat toView = Inverse(rotation);
    const float halfHigh = lens.fieldOfView / 2 - kMarginDegrees;
    // fieldOfView is the vertical angle, so the width goes through the tangent: 90 degrees at an
    // aspect of 2 gives atan(2), about 63.4 to each side, or 61.4 after the margin.
    const float halfWide = Degrees(std::atan(std::tan(Radians(lens.fieldOfView / 2)) * lens.Aspect())) - kMarginDegrees;
    for (const Vec3& point : points) {
        const Vec3 seen = toView * (point - eye);
        if (seen.z <= lens.nearClip) return false;
        if (std::abs(Degrees(std::atan2(seen.x, seen.z))) > halfWide) return false;
        if (std::abs(Degrees(std::atan2(seen.y, seen.z))) > halfHigh) return false;
    }
    return true;
}

}  // namespace

ViewAngles ViewAnglesOf(const my_Cam& cam) {
    // orbitAngles holds the pitch in x and the yaw in y, the reverse of the order in ViewAngles.
    if (cam.updateShadersOnly && cam.autoCam) return {cam.autoCam->orbitAngles.y, cam.autoCam->orbitAngles.x};
    return {cam.x, cam.y};
}

void TurnViewTo(my_Cam& cam, ViewAngles angles) {
    cam.x = angles.yaw;
    cam.y = angles.pitch;
    if (cam.autoCam) cam.autoCam->orbitAngles = {angles.pitch, angles.yaw};
    // The automatic camera keeps its present view until something turns it.
    cam.Owner().SetRotation(Euler(angles.pitch, angles.yaw, 0));
}

float TurningSpeed(std::optional<float>& lastYaw, float yaw, float seconds) {
    // The yaw is stored even when the result is 0, so the next call measures from here. A turn of
    // 3 degrees in 0.02 s gives 150.
    const std::optional<float> before = std::exchange(lastYaw, yaw);
    const float turned = before ? DeltaAngle(*before, yaw) : 0;
    return seconds > 0 && std::abs(turned) <= kPutDegrees ? turned / seconds : 0;
}

ViewAngles NearestViewShowing(ViewAngles from, Vec3 centre, float distance, const Camera& lens,
                              std::span<const Vec3> points) {
    for (float turn = 0; turn <= 180; turn += kYawStepDegrees)
        for (const float side : {1.0f, -1.0f}) {
            // Every tilt is tried before the next turn. From a pitch of 50 the order is 50, 55,
            // 45, 60, 40 and so on, with 65 skipped as too steep.
            for (float tilt = 0; tilt <= kSteepestPitch - kFlattestPitch; tilt += kPitchStepDegrees)
                for (const float way : {1.0f, -1.0f}) {
                    const ViewAngles view{from.yaw + side * turn, from.pitch + way * tilt};
                    if (view.pitch < kFlattestPitch || view.pitch > kSteepestPitch) continue;
                    if (ShowsAll(view, centre, distance, lens, points)) return view;
                }
        }
    return from;
}

}  // namespace mirelo
