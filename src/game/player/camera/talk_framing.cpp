#include "game/player/camera/talk_framing.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

constexpr float kSightMetres = 0.1f;    // radius of the sight line, so that it does not slip through a gap in a fence
constexpr float kLensMetres = 0.2f;     // the camera's own reach, where a wall behind stops it
constexpr float kFaceGapMetres = 0.2f;  // the sight stops short of the face, which may stand against a counter
// Degrees off the line from the player to the speaker, the best first: far enough round that the speaker's face clears
// the player's head, near enough that the player's own face shows a little too. Past a right angle, the speaker, who
// turns to the player, would show the back of their head.
constexpr float kAngles[] = {55, 70, 42, 85, 30, 20};
// Lifts of the pitch to try when no angle at her chosen pitch shows both: looking down over her head.
constexpr float kLifts[] = {0, 15, 30};
// The least distance, as a share of her zoom, that counts as room, and the least in metres, nearer than which the
// picture is all hair.
constexpr float kRoomyShare = 0.8f;
constexpr float kLeastMetres = 1.6f;

}  // namespace

void TalkFraming::Frame(const SceneObject& speaker) {
    // A scripted shot is left as it is; a held one, as in a shop, gives way until the talk ends.
    if (!cam->target || cam->fixedCam || cam->swapMoveCam) return;
    const float line = YawOf(speaker.Position() - cam->target->Position());
    const float off = DeltaAngle(line, YawOf(cam->Owner().Forward()));
    const float pitch = Pitch();
    const float side = off == 0 ? 1 : Sign(off);
    // Full room first, so that the camera is not pushed onto her head and swung off by the wall behind.
    for (const float least : {kRoomyShare * cam->GetDistance(), kLeastMetres}) {
        for (const float lift : kLifts) {
            const float tilted = std::min(pitch + lift, cam->yMaxLimit);
            for (const float degrees : kAngles) {
                for (const float way : {side, -side}) {
                    if (!Shows(speaker, line + way * degrees, tilted, least)) continue;
                    if (cam->freezeAngle) {
                        cam->talkRotation = Euler(tilted, line + way * degrees, 0);
                    } else {
                        StartRoutine(Swing(DeltaAngle(off, way * degrees), tilted - pitch));
                    }
                    return;
                }
            }
        }
    }
}

void TalkFraming::Release() {
    cam->talkRotation.reset();
}

bool TalkFraming::Shows(const SceneObject& speaker, float yaw, float pitch, float leastMetres) const {
    const Quat view = Euler(pitch, yaw, 0);
    const Vec3 centre = cam->target->Position() + view * cam->offset, back = view * -kForward;
    const auto wall = Use<Physics>().SphereCast(centre, kLensMetres, back, cam->GetDistance(), obstacles);
    const float room = wall ? wall->distance : cam->GetDistance();
    if (room < leastMetres) return false;
    const Vec3 eye = centre + back * room;
    const Vec3 head = cam->target->Position() + kUp * cam->offset.y;
    const Vec3 face = speaker.Position() + kUp * cam->offset.y;
    const bool pastHead = Distance(ClosestPointOnSegment(head, eye, face), head) > headRadius;
    return pastHead && Seen(eye, face, speaker) && Seen(eye, head, speaker);
}

// Nothing stands between but the speaker, whose own body the sight to their face ends in.
bool TalkFraming::Seen(Vec3 eye, Vec3 point, const SceneObject& speaker) const {
    const Vec3 way = point - eye;
    const float reach = Length(way) - kFaceGapMetres;
    if (reach <= 0) return true;
    const SceneObject& body = speaker.Parent() ? *speaker.Parent() : speaker;
    const auto hits = Use<Physics>().SphereCastAll(eye, kSightMetres, Normalized(way), reach, obstacles | people);
    return std::ranges::all_of(
        hits, [&](const RaycastHit& hit) { return hit.collider->isTrigger || hit.collider->Owner().IsWithin(body); });
}

float TalkFraming::Pitch() const {
    if (cam->freezeAngle) return DeltaAngle(0, EulerAngles(cam->manualRotation).x);
    return cam->updateShadersOnly && cam->autoCam ? cam->autoCam->orbitAngles.x : cam->y;
}

Routine TalkFraming::Swing(float turn, float tilt) {
    for (float time = 0, done = 0; time < seconds;) {
        time += Time::Delta();
        const float share = SmoothStep(0, 1, time / seconds) - done;
        done += share;
        cam->x += turn * share;
        cam->y += tilt * share;
        if (cam->autoCam) cam->autoCam->orbitAngles += Vec2(tilt, turn) * share;
        co_await NextFrame();
    }
}

}  // namespace mirelo
