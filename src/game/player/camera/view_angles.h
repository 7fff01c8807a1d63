#pragma once

#include <optional>
#include <span>

#include "engine/math/math.h"

namespace mirelo {

class Camera;
class my_Cam;

/// The heading and tilt of the view in degrees, as the camera in use orbits: kept to give a player the view she had
/// once something that took the camera lets it go.
struct ViewAngles {
    float yaw = 0;
    float pitch = 0;
};

/// The orbit's angles of whichever camera is in use.
ViewAngles ViewAnglesOf(const my_Cam& cam);
/// Turns both cameras to those angles at once.
void TurnViewTo(my_Cam& cam, ViewAngles angles);
/// Degrees a second that a view turned round her since the yaw it had last frame, which `yaw` takes the place of. A
/// view put somewhere afresh, as by a hand-over, turned nothing.
float TurningSpeed(std::optional<float>& lastYaw, float yaw, float seconds);
/// The view nearest `from` in which a lens orbiting `centre` at `distance` has every one of `points` well inside its
/// picture: turned no further than it must, and tilted rather than turned where tilting will do. `from` itself when no
/// view shows them all.
ViewAngles NearestViewShowing(ViewAngles from, Vec3 centre, float distance, const Camera& lens,
                              std::span<const Vec3> points);

}  // namespace mirelo
