#pragma once

namespace mirelo {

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

}  // namespace mirelo
