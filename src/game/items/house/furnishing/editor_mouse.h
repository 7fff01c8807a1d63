#pragma once

#include "game/player/camera/my_cam.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {

/// At the keyboard, lets the mouse point at an editor; it then turns the camera only while that button is held.
inline void FreeMouse(bool my_Cam::*turnButton) {
    const ControlHUD* hud = MireloGlobal::controlHUD();
    if (!hud || !hud->keyboard) return;
    Time::SetScale(screen_time::kNotice);
    (*MireloGlobal::cam()).*turnButton = true;
}

inline void HoldMouse(bool my_Cam::*turnButton) {
    if (Time::Scale() == 1) return;
    Time::SetScale(1);
    (*MireloGlobal::cam()).*turnButton = false;
}

}  // namespace mirelo
