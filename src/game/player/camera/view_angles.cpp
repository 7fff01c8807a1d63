#include "game/player/camera/view_angles.h"

#include "engine/scene/scene_object.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {

ViewAngles ViewAnglesOf(const my_Cam& cam) {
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

}  // namespace mirelo
