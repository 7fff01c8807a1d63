/*
 * Turns the follow camera round the player, a little each frame, until her body no longer hides
 * what she is using. Step runs the chain: it notes her own looking, gives up if nothing is in use
 * or the view is held, then asks TurnToShow for a yaw offset. That search rates each candidate eye
 * by Clearance, the gap between sight line and body.
 */
#include "game/player/camera/in_use_in_view.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/render/camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/swing_behind.h"

namespace mirelo {

// Only what stands beyond her is hidden by her: a thing held out nearer the lens is before her.
float InUseInView::Clearance(Vec3 eye, Vec3 feet, Vec3 head, Vec3 point) {
    // On the level, with the eye at 0 and her feet 3 m along, a point at 4 m is beyond her (12 <
    // 16), one at 2 m is not (6 < 4 fails).
    const bool beyond = Dot(Flat(feet - eye), Flat(point - eye)) < SqrLength(Flat(point - eye));
    return beyond ? DistanceBetweenSegments(eye, point, feet, head) : kInfinity;
}

bool InUseInView::SheHides(Vec3 eye, Vec3 feet, Vec3 head, Vec3 point, float size) {
    return Clearance(eye, feet, head, point) < kClearOfHerMetres * size;
}

// Where no turn within the most clears it of her, the one that shows most of it.
float InUseInView::TurnToShow(Vec3 eye, Vec3 feet, Vec3 head, Vec3 point, float size) {
    if (!SheHides(eye, feet, head, point, size)) return 0;
    const Vec3 arm = eye - head;
    float best = 0, bestClearance = Clearance(eye, feet, head, point);
    for (float turn = kSearchStepDegrees; turn <= kMostTurnDegrees; turn += kSearchStepDegrees)
        for (const float way : {turn, -turn}) {
            const float clearance = Clearance(head + AngleAxis(way, kUp) * arm, feet, head, point);
            // Steps grow outwards, so the first clear one is the least; on a tie the positive way
            // wins.
            if (clearance >= kClearOfHerMetres * size) return way;
            if (clearance > bestClearance) best = way, bestClearance = clearance;
        }
    return best;
}

bool InUseInView::LeftBe(const my_Cam& camera, float herSpeed) const {
    if (Time::RealNow() - lookedAt < kLetBeSeconds || herSpeed > kStillMetresPerSecond) return false;
    return camera.cam && !camera.freezeAngle && !camera.fixedCam && !camera.swapMoveCam && !camera.talkRotation;
}

Vec3 InUseInView::HerFace(const my_Cam& camera, Vec3 feet) const {
    return herHead ? herHead->Position() + kUp * kFaceOverHeadMetres * camera.HerSize()
                   : feet + kUp * camera.headMetres * camera.HerSize();
}

void InUseInView::Step(my_Cam& camera, Vec3 feet, float herSpeed) {
    const Vec3 head = HerFace(camera, feet);
    // Noted before the early return, so that looking about counts even while nothing is in use.
    if (SwingBehind::PlayerLooks()) lookedAt = Time::RealNow();
    const std::optional<Vec3> used = inUse ? inUse() : std::nullopt;
    if (!used || Dialogue().IsConversationActive() || !LeftBe(camera, herSpeed)) return;
    // Searched afresh from where the lens now stands, so the turning ends once the sight line is
    // clear.
    const float turn = TurnToShow(camera.cam->Owner().Position(), feet, head, *used, camera.HerSize());
    if (turn != 0)
        camera.TurnTowardsYaw(camera.x + turn, kDegreesPerSecond * Time::Delta(), TurnLog::Cause::OtherTurners);
}

}  // namespace mirelo
