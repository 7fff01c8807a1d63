/*
 * Turns the view toward a throw and later back: `Start` fixes both yaws, and `Step` eases the
 * camera between them frame by frame.
 */
#include "game/player/camera/throw_watch.h"

#include <cmath>

#include "game/player/camera/my_cam.h"

namespace mirelo {

void ThrowWatch::Start(SceneObject& thing, float along, float viewYaw) {
    thrown = thing;
    // With the view at 0° and a throw along 100°, this gives 75°, which the clamp below cuts to
    // 70°.
    const float beside = along + Clamp(DeltaAngle(along, viewYaw), -kBesideDegrees, kBesideDegrees);
    const float swung = DeltaAngle(viewYaw, beside);
    heading = viewYaw + Clamp(swung, -kMostSwingDegrees, kMostSwingDegrees);
    comeBackTo = viewYaw;
    left = kSeconds;
    swing.Start(kSeconds);
    back.Stop();
}

void ThrowWatch::Step(my_Cam& camera, Vec3 herHead) {
    const float seconds = Time::Delta();
    left = std::max(0.0f, left - seconds);
    const bool watching = left > 0 && thrown;
    if (swing.Swinging()) swing.Step(camera, heading, TurnLog::Cause::Throw);
    // Emptying `comeBackTo` makes the way back start once per throw, and not at all while the
    // swing is broken.
    if (!watching && comeBackTo && !swing.Broken()) back.Start(), heading = *std::exchange(comeBackTo, std::nullopt);
    if (back.Swinging()) back.Step(camera, heading, TurnLog::Cause::Throw);
    const float above = watching ? std::max(0.0f, thrown->Position().y - herHead.y) : 0;
    const float ease = 1 - std::exp(-seconds / kEaseSeconds);
    rise = Lerp(rise, kRiseShare * above, ease);
    pull = Lerp(pull, watching ? kPullBackMetres : 0, ease);
}

}  // namespace mirelo
