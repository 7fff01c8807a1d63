#pragma once

#include <functional>

#include "engine/math/math.h"

namespace mirelo {

class Play;

/// Pushes the stick so that the player heads that way in the world; the length is how hard.
void Steer(Play& play, Vec3 direction);

/// Steers round obstacles to within `reach` metres of a goal that may move, or until `done`, and stands. Throws when
/// that takes longer than `seconds`.
void WalkTo(Play& play, const std::function<Vec3()>& goal, float reach, float seconds,
            const std::function<bool()>& done = {});

/// Turns the camera to a heading, in degrees.
void TurnCamera(Play& play, float yaw);

}  // namespace mirelo
