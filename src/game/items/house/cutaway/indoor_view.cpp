#include "game/items/house/cutaway/indoor_view.h"

#include <algorithm>
#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/cutaway/multi_cafe.h"
#include "game/items/house/enter_house.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/doorway.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/talk_framing.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kTiltSpeed = 30;        // degrees a second
constexpr float kStillClimb = 0.2f;     // metres a second, up or down
constexpr float kStillSeconds = 0.25f;  // before the view clears
constexpr float kClearingSeconds = 0.3f;

}  // namespace

void IndoorView::OnFrame() {
    const char_controller& player = *MireloGlobal::player();
    if (const bool wanted = Wanted(); wanted != open) wanted ? Open() : Close(!player.tiny);

    my_Cam& cam = *MireloGlobal::cam();
    const float tilt = kTiltSpeed * Time::Delta();
    if (open) {
        FollowStairs();
        // On the flight the cut rises with her, so the floor she climbs to comes into view as she does; off it, it
        // keeps to the storey she is on.
        if (onStairs)
            house->cutplanes->StairLerp(*player.playerCapsule);
        else
            house->cutplanes->StairRound(*player.playerCapsule);
        if (!cameraIn && !house->cutplanes->Sliding()) LetCameraIn();
        if (cameraIn && InTalkView(cam))
            SetPitchLimit(std::min(cam.yMinLimit, TalkFraming::kEyeLevelPitch));
        else if (cameraIn)
            SetPitchLimit(MoveTowards(cam.yMinLimit, flatterPitch.value_or(leastPitch), tilt));
    } else if (pitchToLower > 0) {
        pitchToLower -= tilt;
        cam.y -= tilt;
        cam.autoCam->orbitAngles.x -= tilt;
    }
}

// A talk frames the two from about their eye level and swings back once it is over: the view is its own till then.
bool IndoorView::InTalkView(const my_Cam& cam) {
    return Dialogue().IsConversationActive() || Time::Now() < cam.talkSwingUntil;
}

bool IndoorView::Wanted() const {
    const char_controller& player = *MireloGlobal::player();
    if (player.tiny) return false;
    const Vec3 feet = player.Owner().Position();
    const bool onDoorstep = doorway && doorway->Holds(feet, doorstepMetres);
    const bool cameraInside =
        ExtensionMethods::PointInBox(*house->houseBounds, MireloGlobal::cam()->Owner().Position());
    return house->insideHouse || onDoorstep || (open && cameraIn && cameraInside);
}

void IndoorView::Open() {
    open = true;
    house->cutplanes->Enter();
}

// Only once the cut is down does the camera rise and stop minding walls, so that its lens never passes through the
// upper floor while that is still drawn.
void IndoorView::LetCameraIn() {
    cameraIn = true;
    my_Cam& cam = *MireloGlobal::cam();
    outdoorBlockers = std::exchange(cam.blockingLayers, kAllLayers);
    cam.autoCam->checkObstacle = false;
    cam.houseFocusAlone = true;
    const float distance = cam.GetDistance();
    const float pitch = DeltaAngle(0, EulerAngles(cam.Owner().Rotation()).x);
    if (!std::exchange(outdoorViewKept, false)) {
        outdoorDistance = distance;
        outdoorPitch = pitch - std::exchange(pitchToLower, 0);
    }
    cam.SetDistance(std::max(distance, leastDistance));
    outdoorPitchLimit = cam.yMinLimit;
    SetPitchLimit(std::min(pitch, leastPitch));
}

void IndoorView::Close(bool restoreZoom) {
    open = false;
    StepOffStairs();
    house->cutplanes->Exit();
    if (!std::exchange(cameraIn, false)) return;
    outdoorViewKept = !restoreZoom && house->insideHouse;
    my_Cam& cam = *MireloGlobal::cam();
    cam.blockingLayers = outdoorBlockers;
    cam.autoCam->checkObstacle = true;
    cam.houseFocusAlone = false;
    if (restoreZoom) {
        cam.SetDistance(std::min(outdoorDistance, cam.GetDistance()));
        pitchToLower = std::max(0.0f, cam.yMinLimit - outdoorPitch);
    }
    SetPitchLimit(outdoorPitchLimit);
}

void IndoorView::LookFlatter(std::optional<float> degrees) {
    flatterPitch = degrees;
    if (degrees && cameraIn) SetPitchLimit(*degrees);
}

void IndoorView::SetPitchLimit(float degrees) {
    my_Cam& cam = *MireloGlobal::cam();
    cam.yMinLimit = cam.autoCam->minVerticalAngle = degrees;
    cam.y = std::max(cam.y, degrees);
    cam.autoCam->orbitAngles.x = std::max(cam.autoCam->orbitAngles.x, degrees);
}

void IndoorView::FollowStairs() {
    if (!stairs) return;
    if (!ExtensionMethods::PointInBox(*stairsBounds, MireloGlobal::player()->Owner().Position()))
        return StepOffStairs();
    if (!std::exchange(onStairs, true)) {
        followSpeed = MireloGlobal::cam()->followSpeed;
        stairsHeight = MireloGlobal::player()->Owner().Position().y;
    }
    stairs->StairLerp();
    ClearWhileStill();
}

// The dimming hides the upper floor's things coming or going; she who stops there is not kept under it.
void IndoorView::ClearWhileStill() {
    const float height = MireloGlobal::player()->Owner().Position().y;
    const float climb = Time::Delta() > 0 ? std::abs(height - stairsHeight) / Time::Delta() : 0;
    stairsHeight = height;
    stillSeconds = climb < kStillClimb ? stillSeconds + Time::Delta() : 0;
    dimming = MoveTowards(dimming, stillSeconds > kStillSeconds ? 0.0f : 1.0f, Time::Delta() / kClearingSeconds);
    Use<Graphics>().globals.SetFloat("_Fade", stairs->fade * dimming);
}

// The stairs slow the camera down; elsewhere it keeps its own pace.
void IndoorView::StepOffStairs() {
    if (!std::exchange(onStairs, false)) return;
    stillSeconds = 0;
    dimming = 1;
    if (stairs) stairs->ResetFade();
    if (my_Cam* cam = MireloGlobal::cam()) cam->followSpeed = followSpeed;
}

}  // namespace mirelo
