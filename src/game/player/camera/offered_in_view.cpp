#include "game/player/camera/offered_in_view.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/input_action.h"
#include "game/player/camera/in_use_in_view.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/swing_behind.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

/// Where a point stands across the picture, from 0 at its left to 1 at its right; behind the lens counts as out.
std::optional<float> Across(const Camera& lens, Vec3 point) {
    const Vec3 seen = lens.WorldToViewport(point);
    return seen.z > 0 ? std::optional(seen.x) : std::nullopt;
}

constexpr float kStickDeadZone = 0.01f;

bool SheSteers() {
    const Input& input = Use<Input>();
    return std::abs(input.Axis(InputAction::MoveHorizontal)) > kStickDeadZone ||
           std::abs(input.Axis(InputAction::MoveVertical)) > kStickDeadZone;
}

// A lens standing `arm` from her face, swung up round it by that many degrees, or down below nought.
Vec3 SwungUpBy(Vec3 herFace, Vec3 arm, float degrees) {
    const Vec3 back = Flat(arm);
    if (back == Vec3{}) return herFace + arm;
    const float elevation = std::atan2(arm.y, Length(back)) + Radians(degrees);
    return herFace + (Normalized(back) * std::cos(elevation) + kUp * std::sin(elevation)) * Length(arm);
}

}  // namespace

float OfferedInView::RiseToShow(Vec3 eye, Vec3 feet, Vec3 herFace, Vec3 face, float size) {
    const float clear = kFaceClearOfHerMetres * size;
    if (InUseInView::Clearance(eye, feet, herFace, face) >= clear) return 0;
    for (float degrees = kRiseStepDegrees; degrees <= kMostRiseDegrees; degrees += kRiseStepDegrees)
        if (InUseInView::Clearance(SwungUpBy(herFace, eye - herFace, degrees), feet, herFace, face) >= clear)
            return degrees;
    return kMostRiseDegrees;
}

// Measured from where the lens would stand without the rise, so that the rise it asks for holds once risen.
void OfferedInView::RiseOverHer(my_Cam& camera, const SceneObject* who) {
    // Once she tilts the view herself its pitch is hers: what it had risen by becomes her own tilt, so nothing jumps,
    // and it rises no more for this offer.
    if (SwingBehind::PlayerTilts()) tiltedByHer = true;
    if (tiltedByHer) {
        camera.y += std::exchange(rise, 0.0f);
        return;
    }
    float wanted = 0;
    if (who && camera.cam && camera.p_Control && !camera.freezeAngle && !camera.fixedCam &&
        !Dialogue().IsConversationActive() && !camera.talkRotation) {
        const Vec3 feet = camera.p_Control->Owner().Position();
        const Vec3 herFace = camera.inUseInView.HerFace(camera, feet);
        const SceneObject* head = who->Find("Head");
        const Vec3 face = head ? head->Position() : who->Position() + kUp * camera.headMetres;
        const Vec3 unrisen = SwungUpBy(herFace, camera.cam->Owner().Position() - herFace, -rise);
        wanted = RiseToShow(unrisen, feet, herFace, face, camera.HerSize());
    }
    rise = MoveTowards(rise, wanted, kRiseDegreesPerSecond * Time::Delta());
}

void OfferedInView::Step(my_Cam& camera, Vec3 herHead, float herSpeed) {
    const SceneObject* who = offered ? offered() : nullptr;
    if (who != lastOffered) lastOffered = who, leftToHer = false, tiltedByHer = false, swinging = false, lastAt.reset();
    // The offer may be their talk trigger, which stands off them: the picture is to show them.
    while (who && who->Parent()) who = who->Parent();
    RiseOverHer(camera, who);
    // The talk's swing back to her view, where they stood in the picture before, is not to be turned against.
    const bool talkSwing = Time::Now() < camera.talkSwingUntil;
    if (!who || !camera.cam || Dialogue().IsConversationActive() || camera.talkRotation || talkSwing) return;
    if (SwingBehind::PlayerLooks()) leftToHer = true;
    if (leftToHer || camera.freezeAngle || camera.fixedCam) return void(swinging = false);
    const Vec3 at = who->Position();
    const float theirSpeed = lastAt && Time::Delta() > 0 ? Length(Flat(at - *lastAt)) / Time::Delta() : 0;
    lastAt = at;
    const Vec3 chest = who->Position() + kUp * kChestMetres;
    const std::optional<float> across = Across(*camera.cam, chest);
    if (!swinging && (!across || *across < kEdgeShare || *across > 1 - kEdgeShare)) swinging = true, swungSeconds = 0;
    if (across && *across > kInsideShare && *across < 1 - kInsideShare) swinging = false;
    const float towards = YawOf(Flat(chest - herHead));
    const float off = std::abs(DeltaAngle(camera.x, towards));
    // Looking straight at them from behind her is as far as it goes, wherever that leaves them.
    if (!swinging || off < kDoneDegrees) return void(swinging = false);
    if (SheSteers() || herSpeed > kStillMetresPerSecond || theirSpeed > kStillMetresPerSecond) return;
    const float share = std::max(std::min(1.0f, off / kEaseDegrees), kSlowestShare);
    swungSeconds += Time::Delta();
    const float gathered = std::min(1.0f, swungSeconds / kGatherSeconds);
    camera.TurnTowardsYaw(towards, kDegreesPerSecond * gathered * share * Time::Delta(), TurnLog::Cause::OtherTurners);
}

}  // namespace mirelo
