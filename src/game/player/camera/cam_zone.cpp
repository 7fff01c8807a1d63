/*
 * Hands the automatic camera a heading while a fitting player is inside the box: entry enables the
 * component, and its own check each frame then ends the stay.
 */
#include "game/player/camera/cam_zone.h"

#include "engine/physics/collider.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void CamZone::OnCreate() {
    box = Owner().Require<BoxCollider>();
}

void CamZone::EnterZone() {
    if (!FitsPlayer()) return;
    SetEnabled(true);
    MireloGlobal::cam()->autoCam->SetCamZone(Owner());
}

void CamZone::ExitZone() {
    AutoOrbitCamera& camera = *MireloGlobal::cam()->autoCam;
    // Another zone may have taken the camera since, so it is released only if it still holds this
    // one.
    if (camera.camZone == &Owner()) camera.StopCamZone();
    SetEnabled(false);
}

void CamZone::OnFrame() {
    const Vec3 player = MireloGlobal::player()->Owner().Position();
    if (!FitsPlayer() || !ExtensionMethods::PointInBox(*box, player, margin)) ExitZone();
}

bool CamZone::FitsPlayer() const {
    return MireloGlobal::player()->tiny ? !bigOnly : !tinyOnly;
}

}  // namespace mirelo
