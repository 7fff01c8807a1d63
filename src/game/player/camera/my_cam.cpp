#include "game/player/camera/my_cam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/input_action.h"
#include "game/items/shops/store_interior.h"
#include "game/layers.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/see_through.h"
#include "game/player/camera/view_angles.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr float kUnsmoothedSeconds = 0.2f;
// A target put this far from where it was, as a saved game puts the player, is not followed there but shown there.
constexpr float kPutMetres = 4;
constexpr float kSettlingStepSeconds = 10;  // one step this long brings every easing to rest
constexpr float kSettlingSeconds = 1;
constexpr float kHiddenDepth = -10;
constexpr float kSwappedMaxPitch = 90;
constexpr float kHouseFocusNear = 5;  // metres of zoom
constexpr float kHouseFocusFar = 10;
constexpr float kFocusFadeShare = 0.1f;
// Walking at least this fast, in metres a second, within this cosine of the way to the house's point, the view leans
// there over the first of these seconds, and back over the second once she stops or turns away.
constexpr float kLeaningPace = 0.5f;
constexpr float kLeaningCosine = 0.5f;
constexpr float kLeanInSeconds = 0.5f;
constexpr float kLeanOutSeconds = 1.0f;
// Of the way from her to the house's point, at most, from this zoom out, in metres, and none nearer than this.
constexpr float kLeaningShare = 0.75f;
constexpr float kLeaningFullZoom = 6;
constexpr float kLeaningFromZoom = 3;
constexpr float kSameFloorMetres = 1.5f;  // of height between her feet and the house's point
// Walking at the lens out of doors, the picture shows at least this much of the ground ahead of her, at her full size.
constexpr float kSeenAheadMetres = 4.5f;
constexpr float kLeanDropSeconds = 0.25f;  // to come back onto her as she turns the view herself
constexpr float kLeanPaceShare = 1.5f;     // of her own pace, at which it leans out ahead of her
constexpr float kFullZoomSlackMetres = 0.05f;
constexpr float kCentreClearance = 1.25f;  // in blocking radii, so that the next cast starts in the open
// Of the blocking radius: where the lines to the lens's corners have spread that far, a round as wide as the lens
// follows them. Short of one, so that the rounds overlap by a margin.
constexpr float kWideRoundShare = 0.5f;
constexpr float kRestingSlack = 0.5f;  // in blocking radii, so that a probe to a resting camera meets nothing
// Room kept behind her head, in the camera's least distance, so that it shrinks with a tiny player.
constexpr float kLeastDistances = 2.0f;  // from the head: nearer, the picture is all hair
// The way in to where the lens sees her head is halved this often: to within a few centimetres.
constexpr int kSightHalvings = 7;
constexpr float kOfferSightMetres = 0.15f;  // round the sight line to what she is offered, at her full size
// Of itself the camera rises no steeper than this: from higher it sees the top of her head, or looks down past the
// eaves of a roof over the wall behind her, which hide her.
constexpr float kSteepestRiseDegrees = 55;
constexpr float kRiseAheadSeconds = 0.15f;  // of her walking on, and of the view turning round her
constexpr float kFramingMarginDegrees = 2;  // inside the picture's edge, so that her feet are plainly in it
// Seen from right over her, her feet are kept this share of the picture's height up from its foot, brought in over
// these degrees of pitch past the usual steepest rise.
constexpr float kSteepFramingShare = 0.25f;
constexpr float kSteepeningDegrees = 15;
constexpr float kLensOutCost = 3;  // metres of room lost for each that a steep lens stands out ahead of her
// The look down to keep her feet in comes in and goes out at this pace: at once, the view tipped down onto her hair.
constexpr float kFeetTiltDegreesPerSecond = 90;
// Pinned with a wall behind her and eaves over it, where no rise short of right over her head gives room: the view
// turns along the wall, by these steps of yaw to either side, up to the last, to where it has room, at this pace.
constexpr float kOffTheWallStepDegrees = 15;
constexpr float kOffTheWallFarthestDegrees = 120;
constexpr float kOffTheWallDegreesPerSecond = 120;
// Pressed in onto her hair for a moment only, as when a wall first comes behind her, the rise takes it over her; the
// view turns only once it has stayed there.
constexpr float kPinnedSeconds = 0.4f;
constexpr float kOverHerDegrees = 5;  // past the steepest rise
// Held in nearer her head than this by what stands behind her, as backed onto the café's front past its low hedge, her
// hair fills half the picture, though her feet still show at its foot: at her full size.
constexpr float kAllHairMetres = 1;
// Riding a big cat backed onto that hedge, the lens was held in over the cat's head, twice as far from hers as hair
// fills the picture on foot, and the picture was all cat and grass.
constexpr float kAllMountMetres = 2;
// The lens keeps this far over the ground, in heights of the orbit's centre over her feet, so that it stays out of the
// grass and shrinks with her.
constexpr float kGroundClearanceHeights = 0.3f;

// How far a lens `off` her head must rise to stand `least` from it: none where it stands that far off already, or as
// far off beside her.
float LiftOffHerHead(Vec3 off, float least) {
    const float across = Length(Flat(off));
    if (Length(off) >= least || across >= least) return 0;
    return std::sqrt(least * least - across * across) - off.y;
}

Vec2 LookInput() {
    const Input& input = Use<Input>();
    return {input.Axis(InputAction::CameraHorizontal), input.Axis(InputAction::CameraVertical)};
}

}  // namespace

void my_Cam::OnCreate() {
    cam = Owner().Require<Camera>();
    p_Control = MireloGlobal::player();
    if (p_Control && !target) target = p_Control->Owner();
    SetAngle();
    distanceTarget = distance;
    smoothPosition = Owner().Position();
    target_Offset = offset;
    lastUp = rotationSpace ? rotationSpace->Up() : kUp;
    cullMask = cam->cullingMask;
    createdAt = Time::Now();
    UpdateShaders();
}

void my_Cam::OnDestroy() {
    UpdateCursor(false);
}

void my_Cam::OnFrame() {
    if (updateMode == UpdateMode::EveryFrame) UpdateTransform();
}

void my_Cam::OnPhysicsStep() {
    fixedFrame = true;
    fixedDeltaTime += Time::Delta();
    if (updateMode == UpdateMode::PhysicsStep) UpdateTransform();
}

void my_Cam::OnLateFrame() {
    // Turned before the orbit's yaw is noted, as others turn it, and told as theirs.
    if (target) throwWatch.Step(*this, target->Position() + kUp * offset.y);
    if (target) offeredInView.Step(*this);
    if (target) inUseInView.Step(*this, target->Position(), Length(walking));
    clearOfButtons.Step(*this, Time::Delta());
    const float unturned = x;
    const bool takenOver = swapMoveCam || freezeAngle || freezeAll;
    if (!takenOver && (updateShadersOnly || fixedCam)) {
        UpdateShaders();
        fixedCam ? MoveToFixed() : SetPos();
        return LogWhatTurned(unturned, unturned);
    }
    UpdateInput();
    const float looked = x;
    if (updateMode == UpdateMode::LateFrame) UpdateTransform();
    if (updateMode == UpdateMode::PhysicsStepLate && fixedFrame) UpdateTransform(fixedDeltaTime);
    fixedDeltaTime = 0;
    fixedFrame = false;
    LogWhatTurned(unturned, looked);
}

// The orbit's yaw is split where it changed: before this camera's own update (others turning it), by the look input,
// and by this camera's own swings after it. Where the orbit does not make the view, the view's turn goes to whoever
// does.
void my_Cam::LogWhatTurned(float unturned, float looked) {
    using Cause = TurnLog::Cause;
    const Input& input = Use<Input>();
    const Vec2 mouse(input.ControlValue("mouse:x"), input.ControlValue("mouse:y"));
    const bool mouseLooks = mouse != Vec2{} && LookIsRelative();
    turnLog.AddMouse(mouse, mouseLooks);

    const float viewYaw = YawOf(Owner().Forward());
    const float viewTurn = loggedViewYaw ? DeltaAngle(*loggedViewYaw, viewYaw) : 0;
    const float othersTurn = loggedYaw ? DeltaAngle(*loggedYaw, unturned) : 0;
    // A view put afresh, or taken back from another camera, turned nothing, whoever says they turned it.
    if (!loggedYaw) turnLog.ForgetTold();
    turnLog.AddView(viewTurn);
    loggedViewYaw = viewYaw;
    const bool talking = Dialogue().IsConversationActive() || talkRotation;
    const bool orbiting = !fixedCam && !freezeAngle && (!updateShadersOnly || freezeAll || swapMoveCam);
    // Taking the view back from another camera sets the orbit to it, which turns nothing.
    loggedYaw = orbiting ? std::optional(x) : std::nullopt;
    // The automatic camera's turn is split into hers, by the look input, and its own.
    const float lookedWithAutomatic = autoCam ? std::exchange(autoCam->lookedYaw, 0.0f) : 0;
    if (!orbiting) {
        const Cause holder = talking             ? Cause::TalkFraming
                             : updateShadersOnly ? Cause::AutomaticCamera
                                                 : Cause::HeldView;
        const float hers = holder == Cause::AutomaticCamera ? lookedWithAutomatic : 0;
        handTurned += hers;
        turnLog.Add(mouseLooks ? Cause::Mouse : Cause::KeysPadTouch, hers);
        turnLog.Add(holder, viewTurn - hers);
        turnLog.ForgetTold();
    } else {
        const bool riding = p_Control && p_Control->Mounted();
        turnLog.AddOthers(othersTurn, talking ? Cause::TalkFraming : riding ? Cause::Mounting : Cause::OtherTurners);
        handTurned += DeltaAngle(unturned, looked);
        turnLog.Add(mouseLooks ? Cause::Mouse : Cause::KeysPadTouch, DeltaAngle(unturned, looked));
        turnLog.Add(Cause::FollowCameraItself, DeltaAngle(looked, x));
    }
    turnLog.EndFrame(Time::RealNow());
}

// Taking over

void my_Cam::SetTarget(SceneObject* t) {
    target = t;
    if (autoCam) autoCam->focus = t;
}

void my_Cam::SetAngle() {
    ++viewsPut;
    const Vec3 angles = EulerAngles(Owner().Rotation());
    x = angles.y;
    y = DeltaAngle(0, angles.x) - rise.Degrees() - feetTilt + lookedUp - offeredInView.Rise();
}

void my_Cam::TurnTowardsYaw(float yaw, float maxDegrees, TurnLog::Cause cause) {
    const float before = x;
    x = MoveTowardsAngle(x, yaw, maxDegrees);
    TellTurn(cause, DeltaAngle(before, x));
    if (!autoCam) return;
    autoCam->orbitAngles.y = MoveTowardsAngle(autoCam->orbitAngles.y, yaw, maxDegrees);
    autoCam->swungOnFrame = Time::Frame();
}

void my_Cam::LookAlong(float yaw) {
    ++viewsPut;
    constexpr float kAnyTurnDegrees = 360;
    TurnTowardsYaw(yaw, kAnyTurnDegrees);
    // The automatic camera holds the view it has until it is turned or she moves.
    Owner().SetRotation(Euler(EulerAngles(Owner().Rotation()).x, yaw, 0));
    // Put there, as a continued game puts the view under the loading picture, it turned nothing that she saw.
    loggedYaw.reset();
    loggedViewYaw.reset();
}

void my_Cam::SetPos() {
    smoothPosition = target ? target->Position() + offset : Owner().Position();
}

void my_Cam::SetFixedCamera(SceneObject& fixy) {
    fixedTarget = fixy;
    fixedCam = true;
}

void my_Cam::StopFixed() {
    fixedTarget = nullptr;
    fixedCam = false;
}

void my_Cam::MoveToFixed() {
    const float seconds = Time::PhysicsStep();
    Owner().SetPose(MoveTowards(Owner().Position(), fixedTarget->Position(), followSpeed * seconds),
                    TurnTowards(Owner().Rotation(), fixedTarget->Rotation(), rotationSensitivity * seconds));
}

void my_Cam::DelaySmooth() {
    smoothFollow = false;
    After(kUnsmoothedSeconds, [this] { smoothFollow = true; });
}

void my_Cam::SkipSmooth(Vec3 newpos) {
    Owner().SetPosition(newpos);
    smoothPosition = newpos;
}

void my_Cam::Settle() {
    settling = true;
    clearOfButtons.Settle();
    if (fading) fading->Settle();
}

void my_Cam::TeleportCam(Vec3 oldPos) {
    smoothPosition = target->Position() - (oldPos - smoothPosition);
}

void my_Cam::WorldUI(bool tog) {
    if (!uiCam) return;
    showsWorldUI = tog;
    uiCam->SetActive(!tog);
    cam->cullingMask = tog ? LayerBit(layer::kUi) : cullMask;
    Time::SetScale(tog ? screen_time::kMenu : 1);
}

void my_Cam::TempToggle(bool tog) {
    if (uiCam) uiCam->SetActive(tog);
    cam->cullingMask = tog ? cullMask : 0;
    cam->depth = tog ? 0 : kHiddenDepth;
    if (auto* ears = Owner().Get<AudioListener>()) ears->SetEnabled(tog);
    SetEnabled(tog);
    if (updateShadersOnly && autoCam) autoCam->SetEnabled(tog);
}

float my_Cam::GetDistance() const {
    return updateShadersOnly && autoCam ? autoCam->goalDistance : distanceTarget;
}

void my_Cam::SetDistance(float newDist) {
    distanceTarget = newDist;
    if (autoCam) autoCam->goalDistance = newDist;
}

void my_Cam::GetMask() const {
    LogDebug("[my_Cam] culling mask {}", cam->cullingMask);
}

// Input

float my_Cam::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

float my_Cam::GetAxisRelative(const char* action, float absoluteToRelMult) {
    const Input& input = Use<Input>();
    return input.Axis(action) * (input.IsAbsolute(action) ? Time::RealDelta() * absoluteToRelMult : 1);
}

bool my_Cam::LookIsRelative() {
    const Input& input = Use<Input>();
    return !input.IsAbsolute(InputAction::CameraHorizontal) || !input.IsAbsolute(InputAction::CameraVertical);
}

float my_Cam::LookScale() const {
    if (!LookIsRelative()) return Time::Delta();
    return Use<Input>().LastDevice() == Device::Touch ? dragMultiplier : mouseMultiplier;
}

void my_Cam::UpdateCursor(bool following) {
    Input& input = Use<Input>();
    if (!following || input.LastDevice() != Device::Keyboard) return input.SetCursorMode(CursorMode::Free);
    // A conversation runs at full speed, but its answers still want clicking.
    const bool looking = Time::Scale() == 1 && !Dialogue().IsConversationActive();
    input.SetCursorMode(looking ? CursorMode::Locked : CursorMode::Confined);
}

void my_Cam::UpdateInput() {
    if (!cam->Enabled()) return;
    const float sensitivity = rotationSensitivity * sensSetting;
    if (swapMoveCam) {
        Turn(overrideControl * sensitivity * Time::Delta(), kSwappedMaxPitch);
        return Zoom();
    }

    rotateAlways = target && Time::Scale() == 1;
    rotateOnMiddleButton = !rotateAlways;
    UpdateCursor(static_cast<bool>(target));
    if (p_Control && p_Control->m_Holding && Use<Input>().Held(InputAction::HoldToMoveObject)) return;

    if ((rotateAlways || TurnButtonHeld()) && !freezeAngle) Turn(LookInput() * sensitivity * LookScale(), yMaxLimit);
    Zoom();
}

bool my_Cam::TurnButtonHeld() const {
    const auto held = [](const char* button) { return Use<Input>().ControlValue(button) != 0; };
    return (rotateOnLeftButton && held("mouse:left")) || (rotateOnRightButton && held("mouse:right")) ||
           (rotateOnMiddleButton && held("mouse:middle"));
}

void my_Cam::Turn(Vec2 degrees, float maxPitch) {
    x += degrees.x;
    y = ClampAngle(y + (invertY ? degrees.y : -degrees.y), yMinLimit, maxPitch);
}

void my_Cam::Zoom() {
    const float step = rotateAlways ? ZoomStep() : 0;
    distanceTarget = forceZoom > 0 ? forceZoom : Clamp(distanceTarget + step + ManualZoom, minDistance, maxDistance);
}

float my_Cam::ZoomStep() const {
    const Input& input = Use<Input>();
    const float zoom = input.Axis(InputAction::Zoom);
    if (zoom == 0) return 0;
    if (input.LastDevice() == Device::Pad) return -zoom * zoomSensitivity * controllerZoom * Time::Delta();
    // A held key gives a notch each time it repeats, not sixty a second.
    const bool notch = !input.IsAbsolute(InputAction::Zoom) || input.Repeating(InputAction::Zoom) ||
                       input.NegativeRepeating(InputAction::Zoom);
    return notch ? -Sign(zoom) * zoomSensitivity : 0;
}

// Moving

void my_Cam::UpdateTransform() {
    UpdateTransform(Time::Delta());
    UpdateShaders();
}

void my_Cam::UpdateTransform(float deltaTime) {
    if (!cam->Enabled()) return;
    if (target) {
        const Vec3 followed = target->Position();
        const Vec3 last = std::exchange(lastFollowed, followed);
        const bool put = Distance(last, followed) > kPutMetres;
        if (put) Settle();
        walking = put || deltaTime <= 0 ? Vec3{} : Flat(followed - last) / deltaTime;
    }
    turning = TurningSpeed(lastYaw, x, deltaTime);
    // What eases comes to rest at once.
    float easing = deltaTime;
    if (std::exchange(settling, false)) {
        smoothPosition = target ? target->Position() : smoothPosition;
        easing = kSettlingStepSeconds;
    }
    if (target && blockingLayers != kAllLayers && !freezeAngle)
        y = aboveGround.Keep(y, LeastPitchOffTheGround(target->Position() + kUp * offset.y, x, distanceTarget), easing);
    if (target && blockingLayers != kAllLayers && !freezeAngle && !rotationSpace) TurnOffTheWall(easing);
    const Quat unswung = Owner().Rotation() * AngleAxis(-rise.Degrees(), kRight);
    const Quat held = talkRotation.value_or(manualRotation);
    // Risen over her head to show whom she would greet, it keeps to the pitch she chose once the offer goes.
    const float pitch = std::min(y + offeredInView.Rise(), std::max(y, yMaxLimit));
    rotation = freezeAngle ? TurnTowards(unswung, held, manualSpeed * Time::Delta()) : Euler(pitch, x, 0);
    if (rotationSpace) {
        tilt = FromToRotation(lastUp, rotationSpace->Up()) * tilt;
        rotation = tilt * rotation;
        lastUp = rotationSpace->Up();
    }
    // The followed point moves first, so that the rise is measured from where the camera will orbit: measured from
    // where it was, the edge of an awning that she walks in under was met a step late, and the camera was pressed in
    // onto her head before it dipped.
    if (target) MoveFollowedPoint(easing);
    if (target) rotation = SwungUp(rotation, easing);
    if (target) Follow(easing);
    Owner().SetRotation(LookingOutOverHer(KeepingHerFeetInView(rotation, easing)));
}

// Risen right over her by a tall wall close behind, as in the lane behind the general store, the view looked straight
// down on her hat, with nothing of the way ahead in the picture. The lens stays where the rise took it, but the view
// looks out ahead no steeper than the usual steepest, as far as that keeps her inside the picture's foot.
Quat my_Cam::LookingOutOverHer(Quat view) {
    lookedUp = 0;
    if (!target || freezeAngle || !cam) return view;
    const float most = DeltaAngle(0, EulerAngles(view).x) - SteepestView();
    if (most <= 0) return view;
    // Seen from over the ground before her, her head is drawn below her feet.
    const float half = cam->fieldOfView / 2 - kFramingMarginDegrees;
    const auto below = [&](Vec3 point) {
        const Vec3 seen = Inverse(view) * (point - Owner().Position());
        return Degrees(std::atan2(-seen.y, seen.z));
    };
    lookedUp = Clamp(half - std::max(below(target->Position()), below(HerHead())), 0.0f, most);
    return view * AngleAxis(-lookedUp, kRight);
}

Quat my_Cam::KeepingHerFeetInView(Quat view, float deltaTime) {
    // Taken over, the view is the one asked for.
    if (!target || freezeAngle)
        feetTilt = 0;
    else {
        // Eased in and out, but never lagging so far behind that her feet reach the picture's edge: pushed in close
        // at once, as round a shop's corner, they stood on it for a frame.
        const float wanted = FeetTiltWanted(view);
        feetTilt = std::max(MoveTowards(feetTilt, wanted, kFeetTiltDegreesPerSecond * deltaTime),
                            wanted - kFramingMarginDegrees / 2);
        // Never steeper than she could tip it herself: pressed in right over her head, as under an awning on a
        // jumping cat, it tipped past straight down, and the view, and the way the keys steer, turned right round.
        feetTilt = std::min(feetTilt, std::max(0.0f, yMaxLimit - DeltaAngle(0, EulerAngles(view).x)));
    }
    return feetTilt > 0 ? view * AngleAxis(feetTilt, kRight) : view;
}

// Held in by a wall behind, as when she walks towards a camera resting against a shop's side beyond a hedge, her feet
// would drop out of the foot of the picture: it looks down just enough to keep them in, and her head in too.
float my_Cam::FeetTiltWanted(Quat view) const {
    if (distance >= distanceTarget || !cam) return 0;
    // Risen steeply over her head, she stands right under the lens and the view looks out ahead of her: kept at the
    // picture's foot, she was half out of it. Brought up by degrees, as the view steepens, so that it never jumps.
    const float steep = InverseLerp(kSteepestRiseDegrees, kSteepestRiseDegrees + kSteepeningDegrees,
                                    DeltaAngle(0, EulerAngles(view).x));
    const float half = cam->fieldOfView / 2 - Lerp(kFramingMarginDegrees, cam->fieldOfView * kSteepFramingShare, steep);
    const Quat toView = Inverse(view);
    const auto below = [&](Vec3 point) {
        const Vec3 seen = toView * (point - Owner().Position());
        return Degrees(std::atan2(-seen.y, seen.z));
    };
    const Vec3 feet = target->Position();
    return std::max(0.0f, std::min(below(feet) - half, half + below(feet + offset)));
}

Vec3 my_Cam::UpdateFocus(float deltaTime) {
    const Vec3 followed = target->Position();
    // A second focus, as in a talk, draws the view even in the house.
    if (dualFocus) {
        secondaryTarget = dualFocus;
        focus = MoveTowards(focus, 0, followSpeed * deltaTime * kFocusFadeShare);
        return Between(followed, *dualFocus, dualFocusShare);
    }
    if (p_Control && p_Control->m_House) {
        secondaryTarget = p_Control->m_House;
        focus = InverseLerp(kHouseFocusNear, kHouseFocusFar, distance);
        const Vec3 housePoint = secondaryTarget->Position() + cafeOffset;
        return Lerp(followed, housePoint, HousePull(housePoint - followed, deltaTime));
    }
    focus = MoveTowards(focus, 0, followSpeed * deltaTime * kFocusFadeShare);
    return followed;
}

Vec3 my_Cam::Between(Vec3 followed, const SceneObject& second, float share) {
    return Lerp(followed, second.Position(), share);
}

// How far the house's point draws the view: by the zoom with a second focus. On its own, only while she walks towards
// the point on its floor and it lies back towards the lens, where the picture does not show it, and eased, so that
// standing, turning, upstairs or going about the room the view stays on her; zoomed in close it stays on her too.
float my_Cam::HousePull(Vec3 toHousePoint, float deltaTime) {
    const Vec3 way = Flat(toHousePoint);
    const bool onItsFloor = std::abs(toHousePoint.y) < kSameFloorMetres;
    const bool towards = houseFocusAlone && onItsFloor && Length(walking) >= kLeaningPace && Length(way) > 0 &&
                         Dot(Normalized(walking), Normalized(way)) >= kLeaningCosine &&
                         Dot(Flat(rotation * kForward), way) < 0;
    houseLean = MoveTowards(houseLean, towards ? 1.0f : 0.0f, deltaTime / (towards ? kLeanInSeconds : kLeanOutSeconds));
    return houseLean * kLeaningShare * InverseLerp(kLeaningFromZoom, kLeaningFullZoom, distance);
}

// Walking at the lens, the picture showed only the metre or two of ground between her and it, and she walked blind:
// the lens backs off along its heading, by as much as brings the way ahead into the picture, and the view never turns
// for it. Only in the open, with the lens at its full zoom and nothing risen or tipped to keep her in: by a wall, it
// would lose her round the wall's end. Eased, so that turning about or stopping, it slides back in.
Vec3 my_Cam::LeanTowardsTheLens(Vec3 lens, float deltaTime) {
    const Vec3 toLens = Flat(rotation * -kForward);
    const bool open = p_Control && !p_Control->m_House && !p_Control->tiny && !dualFocus && cam && !freezeAngle &&
                      distance >= distanceTarget - kFullZoomSlackMetres && rise.Degrees() == 0 && feetTilt == 0;
    const bool towards = open && Length(walking) >= kLeaningPace && Length(toLens) > 0 &&
                         Dot(Normalized(walking), Normalized(toLens)) >= kLeaningCosine;
    const float most = kSeenAheadMetres * HerSize();
    const Vec3 wanted = towards ? Normalized(toLens) * std::max(0.0f, most - GroundSeenAhead()) : Vec3{};
    // It backs off no quicker than she walks on, so that a step or two towards the lens moves the view but little.
    // Kept where it leant as the view turns, rather than swing round with it; her own turn of the view is her looking
    // about, and it goes quickly then.
    const float pace = towards ? std::min(most / kLeanInSeconds, kLeanPaceShare * Length(walking))
                               : most / (LookInput() != Vec2{} ? kLeanDropSeconds : kLeanOutSeconds);
    aheadLean = MoveTowards(aheadLean, wanted, pace * deltaTime);
    // Never into what stands behind the lens.
    const float length = Length(aheadLean);
    if (length == 0) return {};
    const auto wall = Use<Physics>().SphereCast(lens, blockingRadius, aheadLean, length, blockingLayers | roofs);
    return wall ? aheadLean * (std::max(0.0f, wall->distance - blockingRadius) / length) : aheadLean;
}

// Metres of level ground seen between her feet and the lens, below the orbit's centre: all of it up to the lens when
// the picture's foot looks down past straight.
float my_Cam::GroundSeenAhead() const {
    const float pitch = DeltaAngle(0, EulerAngles(rotation).x);
    const float across = distanceTarget * std::cos(Radians(pitch));
    const float height = target_Offset.y + distanceTarget * std::sin(Radians(pitch));
    const float foot = Radians(pitch + cam->fieldOfView / 2);
    if (foot >= Radians(90.0f) || height <= 0) return across;
    return across - height / std::tan(foot);
}

void my_Cam::MoveFollowedPoint(float deltaTime) {
    const Vec3 sharedFocus = UpdateFocus(deltaTime);
    const float catchUp = followSpeed * deltaTime;
    const bool lags = smoothFollow && Time::Now() - createdAt >= kSettlingSeconds;
    smoothPosition =
        lags ? Lerp(smoothPosition, dualFocus || houseFocusAlone ? sharedFocus : target->Position(), catchUp)
             : target->Position();
    target_Offset = Lerp(target_Offset, offset, catchUp);
}

void my_Cam::Follow(float deltaTime) {
    distance = MoveTowards(distance, distanceTarget + throwWatch.PullBack(), zoomSpeed * deltaTime);

    Vec3 centre = smoothPosition + rotation * (SidewaysHeldIn(target_Offset) + kRight * clearOfButtons.Metres()) +
                  kUp * throwWatch.Rise();
    const Vec3 back = rotation * -kForward;
    const bool blocked = blockingLayers != kAllLayers;
    if (blocked) {
        if (!dualFocus) centre = OnTargetsSide(centre);
        AvoidObstacles(centre, back, deltaTime);
        distance = std::min(distance, InSightOfHerHead(centre, back));
        distance = std::min(distance, InSightOfTheOffer(centre, back));
    }
    if (std::isnan(distance)) distance = distanceTarget;
    position = centre + back * (blocked ? lensRoom.Update(centre, back, distance, blockingLayers, deltaTime, HerSize())
                                        : distance);
    // Lifted rather than brought in, which would tip the view down onto her feet and undo her looking up.
    if (blocked) position = LiftedOffTheGround(position);
    if (blocked && !freezeAngle) position = KeptOffHerHead(position, centre + back * distanceTarget);
    if (blocked) position = LiftedOffTheGround(position + LeanTowardsTheLens(position, deltaTime));
    position.y = std::max(position.y, seaLevel);
    Owner().SetPosition(position);
}

// Held in close by a wall, a look past her side, as from a saddle, left her at the picture's edge over a screen of
// grass: the sideways part shrinks with the zoom, so that it keeps the share of the picture it has at full zoom.
Vec3 my_Cam::SidewaysHeldIn(Vec3 fromTarget) const {
    if (distanceTarget > 0) fromTarget.x *= Clamp(distance / distanceTarget, 0.0f, 1.0f);
    return fromTarget;
}

// Looking up at her, the lens would sink into the grass, or under a bank behind her: the view tilts no lower than
// leaves it clear of the ground with room enough not to be all hair.
float my_Cam::LeastPitchOffTheGround(Vec3 head, float yaw, float zoom) const {
    const float room = std::min(zoom, kLeastDistances * minDistance);
    return AboveGround::LeastPitch(head, yaw, room, GroundClearance(), Ground());
}

Vec3 my_Cam::LiftedOffTheGround(Vec3 lens) const {
    return AboveGround::Lifted(lens, GroundClearance(), Ground());
}

// Pulled in at once, as where a shop's corner comes between them, the lens came nearer her head than the rise had yet
// taken it over it, and the picture was all hair: it stands up over her head instead, as far as a roof over it lets it.
// Zoomed in that close herself, she chose the picture.
Vec3 my_Cam::KeptOffHerHead(Vec3 lens, Vec3 chosen) const {
    const Vec3 head = target->Position() + kUp * (headMetres * HerSize());
    const float least = std::min(kNearestToHerHeadMetres * HerSize(), Distance(chosen, head));
    const float lift = LiftOffHerHead(lens - head, least);
    if (lift <= 0) return lens;
    Physics& physics = Use<Physics>();
    const LayerMask layers = blockingLayers | roofs;
    const auto roof = physics.SphereCast(lens, blockingRadius, kUp, lift, layers);
    const Vec3 lifted = lens + kUp * (roof ? roof->distance : lift);
    return physics.Linecast(head, lifted, blockingLayers) ? lens : lifted;
}

bool my_Cam::FramesHer() const {
    if (!cam || !p_Control) return true;
    const Vec3 feet = p_Control->Owner().Position();
    return std::ranges::all_of(std::array{feet, HerHead()}, [&](Vec3 point) {
        const Vec3 seen = cam->WorldToViewport(point);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    });
}

Vec3 my_Cam::HerHead() const {
    if (!p_Control) return target->Position() + kUp * target_Offset.y;
    return p_Control->Owner().Position() + kUp * (headMetres * HerSize());
}

float my_Cam::SteepestView() const {
    return std::max(y, std::min(yMaxLimit, kSteepestRiseDegrees));
}

// Her size as drawn: seated on a big cat she is held by it, and her own scale is a share of its.
float my_Cam::HerSize() const {
    return p_Control ? p_Control->Owner().WorldScale().x : 1;
}

float my_Cam::GroundClearance() const {
    return kGroundClearanceHeights * offset.y;
}

// Water too, which the lens would otherwise sink under where she wades.
LayerMask my_Cam::Ground() const {
    return MaskHas(blockingLayers, layer::kTerrain) ? MaskOf(layer::kTerrain, layer::kWater) : 0;
}

// The centre lags behind the target and leans forward with the pitch: either could take it through a wall.
Vec3 my_Cam::OnTargetsSide(Vec3 centre, Vec3 ahead) const {
    const Vec3 head = target->Position() + ahead + kUp * target_Offset.y;
    const float room = blockingRadius * kCentreClearance;
    const auto wall = Use<Physics>().SphereCast(head, room, centre - head, Distance(head, centre), blockingLayers);
    return wall ? MoveTowards(head, centre, wall->distance) : centre;
}

void my_Cam::AvoidObstacles(Vec3 centre, Vec3 back, float deltaTime) {
    const float wanted = distanceTarget + throwWatch.PullBack();
    const auto hit =
        Use<Physics>().SphereCast(centre, blockingRadius, back, wanted - blockingRadius, blockingLayers | roofs);
    if (!hit) return;
    const float clear = std::max(0.0f, hit->distance + blockingRadius * (1 - blockedOffset));
    blockedDistance = SmoothDamp(blockedDistance, clear, blockedDistanceV, blockingSmoothTime, deltaTime);
    distance = std::min(distance, blockedDistance);
}

// Seen from her head, the lens is in the open. The cast from the centre, which lags behind her and leans out ahead with
// the pitch, passed by the end of a wall that stood between her and the lens, as round a shop's corner that she walks
// past: the camera comes in to where it sees her, at once, as it does in front of a wall.
float my_Cam::InSightOfHerHead(Vec3 centre, Vec3 back) const {
    const Vec3 head = target->Position() + kUp * target_Offset.y;
    const float reach = LensReach();
    const auto seen = [&](float along) {
        const Vec3 sight = centre + back * along - head;
        const float length = Length(sight);
        // From just off the head, which may stand close to a wall.
        const float clear = blockingRadius * kCentreClearance;
        const auto open = [&](float from, float radius) {
            return from >= length || !Use<Physics>().SphereCast(head + sight * (from / length), radius, sight,
                                                                length - from, blockingLayers);
        };
        // The lines from her head to the lens's corners spread out to its reach: well before they are wider than the
        // blocking radius, a wider round follows them, and it may already touch something where it starts. Turning the
        // view past a stall's awning, a corner of the picture took in the awning's underside, which the narrow round
        // passed under.
        const float wide = length * kWideRoundShare * blockingRadius / reach;
        const auto openWide = [&] {
            return open(wide, reach) &&
                   Use<Physics>().OverlapSphere(head + sight * (wide / length), reach, blockingLayers).empty();
        };
        return length <= clear || (open(clear, blockingRadius) && (wide >= length || openWide()));
    };
    if (seen(distance)) return distance;
    // The farthest place that sees her, between her and where it was.
    float near = 0, far = distance;
    for (int halving = 0; halving < kSightHalvings; ++halving) {
        const float between = (near + far) / 2;
        (seen(between) ? near : far) = between;
    }
    return near;
}

// Reaching in past a walk-in shop's corner for a ware on show, the wall by the lens hid what she was buying, and only
// its tag told what it was: the lens comes in to where it sees the ware the grab prompt offers too, if it does from no
// nearer her head than it comes of itself. Seen from nowhere nearer, the view is left as it was.
float my_Cam::InSightOfTheOffer(Vec3 centre, Vec3 back) const {
    SceneObject* offer = p_Control && p_Control->prompt ? p_Control->prompt->ShownTarget() : nullptr;
    // Only a ware on show in a walk-in shop: elsewhere, a lens that leapt in each time the prompt changed would jar.
    if (!offer || target != &p_Control->Owner() || !offer->GetInParents<StoreInterior>()) return distance;
    Bounds drawn;
    for (const MeshRenderer* part : offer->GetAllInChildren<MeshRenderer>()) drawn.Include(part->WorldBounds());
    const Vec3 seen = drawn.Empty() ? offer->Position() : drawn.Center();
    // Seen past a corner by a sliver, it is still lost to the eye: the sight of it keeps a margin.
    const float margin = kOfferSightMetres * HerSize();
    const auto sees = [&](float along) {
        const Vec3 sight = centre + back * along - seen;
        return !Use<Physics>().SphereCast(seen, margin, sight, Length(sight), blockingLayers);
    };
    const float nearest = kNearestToHerHeadMetres * HerSize();
    if (distance <= nearest || sees(distance) || !sees(nearest)) return distance;
    float near = nearest, far = distance;
    for (int halving = 0; halving < kSightHalvings; ++halving) {
        const float between = (near + far) / 2;
        (sees(between) ? near : far) = between;
    }
    return near;
}

float my_Cam::LensReach() const {
    if (!cam || cam->orthographic) return blockingRadius;
    return std::max(blockingRadius, Length(Vec3(cam->NearPlaneHalfSize(), cam->nearClip)));
}

// A dip holds while she tilts the view herself, which it would otherwise undo.
Quat my_Cam::SwungUp(Quat view, float deltaTime) {
    if (rise.Degrees() < 0 && LookInput().y != 0) return view * AngleAxis(rise.Degrees(), kRight);
    // Measured where she will be a moment on too, so that walking round a corner into a tight place it has begun to
    // rise before it is hemmed in: rising only once there, it rose and tipped down to her feet in the same frames.
    // Likewise where the view will have turned to: coming round behind her at a wall, it swept in low over her head,
    // and for some frames the picture was all hair. Dipped under a roof it looks only at the roof over her now:
    // turning beneath a stall's awning, it slid out into the awning's edge.
    const Vec3 ahead = AheadOfHer(kRiseAheadSeconds);
    const bool turnsAhead = turning != 0 && rise.Degrees() >= 0;
    const Quat later = AngleAxis(turning * kRiseAheadSeconds, kUp);
    const auto room = [&](float degrees) {
        const Quat tipped = view * AngleAxis(degrees, kRight);
        float here = RoomBehind(tipped);
        if (ahead != Vec3{}) here = std::min(here, RoomBehind(tipped, ahead));
        return turnsAhead && degrees >= 0 ? std::min(here, RoomBehind(later * tipped)) : here;
    };
    const float pitch = DeltaAngle(0, EulerAngles(view).x);
    const float usual = std::max(pitch, std::min(yMaxLimit, kSteepestRiseDegrees));
    const bool inHerHair = Distance(Owner().Position(), target->Position() + kUp * target_Offset.y) < kHairMetres;
    overHerHead = (overHerHead || inHerHair) && room(usual - pitch) < kHairRoomMetres;
    const float highest = overHerHead ? std::max(pitch, yMaxLimit) : usual;
    return view * AngleAxis(rise.Update(room, pitch, yMinLimit, highest, distanceTarget, deltaTime), kRight);
}

// Backed onto a house's wall under its eaves, the view had nowhere to go but up, right over her hair, and stayed so
// while she stood there. It turns along the wall instead, the nearer way, to where the lens has room behind her; never
// while she turns it herself, and only as far as it must. Walking along a wall it holds: turned under her as she went,
// the stick's way changed and the marks she followed swapped sides.
void my_Cam::TurnOffTheWall(float deltaTime) {
    if (LookInput() != Vec2{} || Length(walking) >= kLeaningPace) {
        offTheWall.reset();
        pinnedFor = 0;
        return;
    }
    // Risen right over her head, or pressed onto it with her out of the picture, or so near that it is all hair. Zoomed
    // in that close herself, with nothing holding the lens in, she chose the picture.
    const float risen = DeltaAngle(0, EulerAngles(Owner().Rotation()).x) + lookedUp;
    const bool overHer = risen > SteepestView() + kOverHerDegrees;
    const float toHead = Distance(Owner().Position(), HerHead());
    const bool heldIn = toHead < distanceTarget;
    const bool allHair = heldIn && toHead < kAllHairMetres * HerSize();
    const bool pressed = toHead < kHairMetres * HerSize() && (overHer || !FramesHer());
    // Riding, a lens held in looks down over the mount's head rather than at her: standing there, the view turns off
    // the wall too. Riding along a wall, it keeps the way she turned it.
    const bool standing = Length(walking) < kLeaningPace;
    const bool overTheMount = p_Control && p_Control->Mounted() && standing && heldIn &&
                              (toHead < kAllMountMetres * HerSize() || overHer || !FramesHer());
    const bool inHerHair = allHair || pressed || overTheMount;
    pinnedFor = inHerHair ? pinnedFor + deltaTime : 0;
    if (!offTheWall && pinnedFor >= kPinnedSeconds) {
        const auto roomy = [&](float yaw) { return RoomBehind(Euler(y, yaw, 0)) >= kHairRoomMetres; };
        for (float turn = kOffTheWallStepDegrees; !offTheWall && turn <= kOffTheWallFarthestDegrees;
             turn += kOffTheWallStepDegrees)
            for (const float side : {-1.0f, 1.0f})
                if (!offTheWall && roomy(x + side * turn)) offTheWall = x + side * turn;
    }
    if (!offTheWall) return;
    x = MoveTowardsAngle(x, *offTheWall, kOffTheWallDegreesPerSecond * deltaTime);
    if (DeltaAngle(x, *offTheWall) == 0) offTheWall.reset();
}

// Where she will be that much later, at the pace she goes; short of a wall that she walks into.
Vec3 my_Cam::AheadOfHer(float seconds) const {
    const Vec3 step = walking * seconds;
    if (step == Vec3{}) return step;
    const Vec3 head = target->Position() + kUp * target_Offset.y;
    const auto wall = Use<Physics>().Raycast(head, step, Length(step), blockingLayers);
    return wall ? step * (wall->distance / Length(step)) : step;
}

// The centre leans with the pitch, so the way from it can pass over the top of a thing that still hides the head.
float my_Cam::RoomBehind(Quat view, Vec3 ahead) const {
    // Minding nothing, as when looking into the open house, it comes down from any rise gently.
    if (blockingLayers == kAllLayers) return distanceTarget;
    Physics& physics = Use<Physics>();
    const LayerMask layers = blockingLayers | roofs;
    const Vec3 centre = OnTargetsSide(smoothPosition + ahead + view * target_Offset, ahead), back = view * -kForward;
    const float reach = distanceTarget - blockingRadius;
    const auto hit = physics.SphereCast(centre, blockingRadius, back, reach, layers);
    // Where the camera comes to rest against what it met.
    const float room = hit ? hit->distance + blockingRadius * (1 - blockedOffset) : distanceTarget;
    // A probe as wide as the camera's, from just off the head, which may stand close to the thing, to where the first
    // one ended: short of what it met, which a wall that the camera backs onto would otherwise block.
    const Vec3 head = target->Position() + ahead + kUp * target_Offset.y;
    const Vec3 sight = centre + back * (hit ? hit->distance - blockingRadius * kRestingSlack : reach) - head;
    const float clear = std::min(blockingRadius * kCentreClearance, Length(sight));
    const Vec3 from = MoveTowards(head, head + sight, clear);
    if (physics.SphereCast(from, blockingRadius, sight, Length(sight) - clear, layers)) return 0;
    // Risen past the usual steepest rise the centre leans far out ahead of her, and a lens held low by eaves over the
    // wall behind would stand out over the ground before her, looking past her feet: the room counts for less the
    // farther out it stands, by degrees, so that the rise does not flit between two heights. A view she tilted so
    // steeply herself is hers.
    const Vec3 lens = centre + back * room;
    const bool steep = DeltaAngle(0, EulerAngles(view).x) > std::max(kSteepestRiseDegrees, y);
    const float out = steep ? std::max(0.0f, Dot(Flat(lens - head), Normalized(Flat(view * kForward)))) : 0;
    if (out > 0) return std::max(0.0f, Distance(head, lens) - out * kLensOutCost);
    // The centre leans out ahead of her, so what stops the camera is nearer her head than the centre: counted from the
    // centre, a stall's awning would leave it pressed against her hair with room to spare.
    return hit ? Distance(head, lens) : room;
}

void my_Cam::UpdateShaders() {
    Properties& globals = Use<Graphics>().globals;
    if (const SceneObject* subject = p_Control ? &p_Control->Owner() : target.Get())
        globals.SetVector("_playerPos", subject->Position());
    globals.SetMatrix("_InverseView", Owner().WorldMatrix());
    globals.SetVector("_smoothPos", smoothPosition);
}

}  // namespace mirelo
