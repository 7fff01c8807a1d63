#include "game/player/camera/talk_framing.h"

#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kClearanceMetres = 0.45f;

}  // namespace

void TalkFraming::Frame(const SceneObject& speaker) {
    if (!cam->target) return;
    const Vec3 centre = cam->target->Position() + cam->offset;
    const float line = YawOf(speaker.Position() - cam->target->Position());
    const float off = DeltaAngle(line, YawOf(cam->Owner().Forward()));
    if (std::abs(off) >= degrees) return;
    // The nearer side, unless a wall is in the way there.
    for (const float wanted : {Sign(off) * degrees, -Sign(off) * degrees}) {
        const Vec3 back = Euler(cam->y, line + wanted, 0) * -kForward;
        if (Use<Physics>().SphereCast(centre, kClearanceMetres, back, cam->GetDistance(), cam->blockingLayers))
            continue;
        StartRoutine(Swing(wanted - off));
        return;
    }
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
