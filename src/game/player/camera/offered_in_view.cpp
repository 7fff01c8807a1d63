#include "game/player/camera/offered_in_view.h"

#include <cmath>
#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/render/camera.h"
#include "game/player/camera/in_use_in_view.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/swing_behind.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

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

void OfferedInView::Step(my_Cam& camera) {
    const SceneObject* who = offered ? offered() : nullptr;
    if (who != lastOffered) lastOffered = who, tiltedByHer = false;
    // The offer may be their talk trigger, which stands off them: the picture is to show them.
    while (who && who->Parent()) who = who->Parent();
    RiseOverHer(camera, who);
}

}  // namespace mirelo
