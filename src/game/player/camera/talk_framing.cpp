#include "game/player/camera/talk_framing.h"

#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kClearanceMetres = 0.3f;
// Degrees off the line from the player to the speaker, the best first.
constexpr float kAngles[] = {55, 70, 42, 85};

}  // namespace

void TalkFraming::Frame(const SceneObject& speaker) {
    // A scripted shot is left as it is.
    if (!cam->target || cam->fixedCam || cam->freezeAngle) return;
    const float line = YawOf(speaker.Position() - cam->target->Position());
    const float off = DeltaAngle(line, YawOf(cam->Owner().Forward()));
    for (const float side : {Sign(off), -Sign(off)}) {
        for (const float degrees : kAngles) {
            if (!IsClear(line + side * degrees, speaker)) continue;
            StartRoutine(Swing(DeltaAngle(off, side * degrees)));
            return;
        }
    }
}

bool TalkFraming::IsClear(float yaw, const SceneObject& speaker) const {
    const Vec3 centre = cam->target->Position() + cam->offset;
    const Vec3 eye = centre - Euler(cam->y, yaw, 0) * kForward * cam->GetDistance();
    const auto hidden = [&](Vec3 face) {
        return Use<Physics>().SphereCast(face, kClearanceMetres, Normalized(eye - face), Distance(eye, face),
                                         obstacles);
    };
    return !hidden(centre) && !hidden(speaker.Position() + cam->offset);
}

Routine TalkFraming::Swing(float turn) {
    for (float time = 0, done = 0; time < seconds;) {
        time += Time::Delta();
        const float step = SmoothStep(0, turn, time / seconds) - done;
        done += step;
        cam->x += step;
        if (cam->autoCam) cam->autoCam->orbitAngles.y += step;
        co_await NextFrame();
    }
}

}  // namespace mirelo
