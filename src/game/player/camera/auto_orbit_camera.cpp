#include "game/player/camera/auto_orbit_camera.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/view_angles.h"

namespace mirelo {
namespace {

constexpr float kCentredMetres = 0.01f;
constexpr float kLeastTurnInput = 0.001f;
constexpr float kLeastSqrMovement = 0.0001f;
constexpr float kFreshZoneSeconds = 3;
// Leaning out over her head eases in and out about as quickly as the rise over her: the lens leaves her hair at once,
// and the view glides rather than jumps.
constexpr float kLeanSeconds = 0.1f;
constexpr float kLeaningInDegrees = 5;  // of pitch past the steepest she may tilt it, over which the lean comes in
// The room behind is measured where the view will have turned to a moment on too, so that coming round behind her at a
// wall it has begun to rise before the wall pulls it in: rising only once there, it swept in low over her head, and
// for some frames the picture was all hair.
constexpr float kTurnAheadSeconds = 0.15f;

}  // namespace

void AutoOrbitCamera::OnCreate() {
    if (mainMenu) return;
    cam = Owner().Require<my_Cam>();
    regularCamera = Owner().Require<Camera>();
    goalDistance = distance;
}

// It may take over at any time and place, so it starts from the present view.
void AutoOrbitCamera::OnEnable() {
    if (mainMenu) return;
    // Said in the debug log: a view that turns by itself behind her is this camera's doing.
    LogDebug("[AutoOrbitCamera] takes over the view");
    if (!focus) return;
    focusPoint = focus->Position() + offset;
    const Vec3 angles = EulerAngles(Owner().Rotation());
    orbitAngles = {DeltaAngle(0, angles.x), angles.y};
}

void AutoOrbitCamera::OnDisable() {
    if (!mainMenu) LogDebug("[AutoOrbitCamera] hands the view back");
}

void AutoOrbitCamera::OnLateFrame() {
    if (mainMenu) return;
    my_Cam::UpdateCursor(static_cast<bool>(focus));
    if (freeze || !focus || cam->fixedCam || cam->freezeAngle || cam->swapMoveCam || cam->freezeAll) return;
    if (inCamZone) timeSinceZone += Time::Delta();
    UpdateZoom();
    UpdateFocusPoint();

    Quat lookRotation = Owner().LocalRotation() * AngleAxis(-rise.Degrees(), kRight);
    if (ManualRotation() || AutomaticRotation()) {
        ConstrainAngles();
        lookRotation = Euler(orbitAngles.x, orbitAngles.y, 0);
    } else {
        lookRotation = AtLeastLeastPitch(lookRotation);
    }
    turning = TurningSpeed(lastViewYaw, YawOf(lookRotation * kForward), Time::Delta());
    if (checkObstacle) {
        LeanOverHerHead(lookRotation);
        lookRotation = SwungUp(lookRotation);
    } else {
        // As on the flight, which does not lean: nor does play after it.
        overHerHead = false;
        lean = leanSpeed = 0;
    }
    const Vec3 leaning = Centre(lookRotation) - Centre(lookRotation, 0);
    const Vec3 lookPosition = focusPoint + leaning + lookRotation * besideOffset - lookRotation * kForward * distance;
    Owner().SetPose(checkObstacle ? InFrontOfObstacles(lookPosition, lookRotation) : lookPosition, lookRotation);
}

void AutoOrbitCamera::SetCamZone(SceneObject& zone) {
    camZone = zone;
    inCamZone = true;
    timeSinceZone = 0;
}

void AutoOrbitCamera::StopCamZone() {
    inCamZone = false;
    camZone = nullptr;
}

void AutoOrbitCamera::Recentre() {
    if (focus) previousFocusPoint = focusPoint = focus->Position() + offset;
}

Vec3 AutoOrbitCamera::CameraHalfExtends() const {
    return Vec3(regularCamera->NearPlaneHalfSize(), 0);
}

float AutoOrbitCamera::GetAngle(Vec2 direction) {
    const float angle = Degrees(std::acos(Clamp(direction.y, -1, 1)));
    return direction.x < 0 ? 360 - angle : angle;
}

void AutoOrbitCamera::UpdateZoom() {
    const float step = Time::Scale() == 1 ? cam->ZoomStep() : 0;
    goalDistance = Clamp(goalDistance + step, cam->minDistance, cam->maxDistance);
    distance = MoveTowards(distance, goalDistance, cam->zoomSpeed * Time::Delta());
}

void AutoOrbitCamera::UpdateFocusPoint() {
    previousFocusPoint = focusPoint;
    const Vec3 goal = focus->Position() + offset;
    const float lag = Distance(goal, focusPoint);
    float kept = lag > kCentredMetres && focusCentering > 0 ? std::pow(1 - focusCentering, Time::RealDelta()) : 1;
    if (lag > focusRadius) kept = std::min(kept, focusRadius / lag);
    focusPoint = focusRadius > 0 ? Lerp(goal, focusPoint, kept) : goal;
}

bool AutoOrbitCamera::ManualRotation() {
    if (Time::Scale() != 1 || freezeControl) return false;
    const Input& input = Use<Input>();
    const float tilt = input.Axis(InputAction::CameraVertical);
    const Vec2 turn{cam->invertY ? tilt : -tilt, input.Axis(InputAction::CameraHorizontal)};
    if (std::abs(turn.x) <= kLeastTurnInput && std::abs(turn.y) <= kLeastTurnInput) return false;

    const float amount = my_Cam::LookIsRelative() ? cam->LookScale() : Time::RealDelta();
    const Vec2 turned = turn * cam->sensSetting * rotationSpeed * amount;
    orbitAngles += turned;
    lookedYaw += turned.y;
    lastManualRotationTime = Time::RealNow();
    return true;
}

bool AutoOrbitCamera::AutomaticRotation() {
    if (swungOnFrame == Time::Frame()) return true;
    if (Time::RealNow() - lastManualRotationTime < alignDelay) return false;
    const Vec3 movement = Travel();
    const bool zoned = inCamZone && camZone;
    const float sqrMovement = zoned && timeSinceZone < kFreshZoneSeconds ? kInfinity : SqrLength(movement);
    if (sqrMovement < kLeastSqrMovement) return false;

    const float heading =
        zoned ? EulerAngles(camZone->Rotation()).y : GetAngle(Normalized(Vec2(movement.x, movement.z)));
    const float remaining = std::abs(DeltaAngle(orbitAngles.y, heading));
    // It eases off near the heading, and near its opposite, so that walking at the camera does not swing it.
    const float ease = Clamp01(std::min(remaining, 180 - remaining) / alignSmoothRange);
    orbitAngles.y = MoveTowardsAngle(orbitAngles.y, heading, AlignStep(sqrMovement) * ease);
    return true;
}

// Only the focus's way forward counts. A shove aside, a slide along a fence or a step that drifts would otherwise
// turn the view, and with it the way that a held forward leads, so that the player curves off course.
Vec3 AutoOrbitCamera::Travel() const {
    const Vec3 moved = Flat(focusPoint - previousFocusPoint) * tinyMult;
    const Vec3 facing = Normalized(Flat(focus->Forward()));
    return facing * std::max(0.0f, Dot(moved, facing));
}

float AutoOrbitCamera::AlignStep(float sqrMovement) {
    averageMove[frame] = autoSpeed * std::min(Time::RealDelta(), sqrMovement);
    frame = WrapIndex(frame + 1, averageMove.size());
    return std::accumulate(averageMove.begin(), averageMove.end(), 0.0f) / averageMove.size();
}

// A pitch limit raised while the view holds still, as on coming indoors, tilts it as the limit rises: left for the next
// turn, the whole rise came at once.
Quat AutoOrbitCamera::AtLeastLeastPitch(Quat view) const {
    const Vec3 angles = EulerAngles(view);
    const float pitch = DeltaAngle(0, angles.x);
    return pitch < minVerticalAngle ? Euler(minVerticalAngle, angles.y, 0) : view;
}

void AutoOrbitCamera::ConstrainAngles() {
    const float least = std::max(minVerticalAngle, LeastPitchOffTheGround());
    orbitAngles.x = Clamp(orbitAngles.x, least, std::max(least, maxVerticalAngle));
    orbitAngles.y = Repeat(orbitAngles.y, 360);
}

// It only rises: it turns and tilts itself, which a dip under a roof would fight.
Quat AutoOrbitCamera::SwungUp(Quat view) {
    const Quat later = AngleAxis(turning * kTurnAheadSeconds, kUp) * view;
    const auto room = [&](float degrees) {
        const Quat tipped = AngleAxis(degrees, kRight);
        return std::min(RoomBehind(view * tipped, lean), RoomBehind(later * tipped, lean));
    };
    const float pitch = DeltaAngle(0, EulerAngles(view).x);
    return view * AngleAxis(rise.Update(room, pitch, pitch, cam->yMaxLimit, goalDistance, Time::Delta()), kRight);
}

// Her back to a shop's wall under its eaves, the cast from her head meets the eaves and the window box at once, and
// rising finds no room: the lens was left in her head. As the follow camera's centre does, the orbit's leans out
// ahead of her with the pitch, so that risen steeply it looks down on her from out past the eaves.
void AutoOrbitCamera::LeanOverHerHead(Quat view) {
    const Vec3 head = focus->Position() + offset;
    const bool inHerHair = Distance(Owner().Position(), head) < my_Cam::kHairMetres;
    overHerHead = (overHerHead || inHerHair) && RoomBehind(view, 0) < my_Cam::kHairRoomMetres;
    lean = SmoothDamp(lean, overHerHead ? 1.0f : 0.0f, leanSpeed, kLeanSeconds, Time::Delta());
}

// Leaning comes in only past the steepest that she may tilt it herself, so that it is the rise's doing alone and
// grows with it: a lean at the pitch she chose would look past her.
float AutoOrbitCamera::SteepShare(Quat view) const {
    const float pitch = DeltaAngle(0, EulerAngles(view).x);
    return InverseLerp(maxVerticalAngle, maxVerticalAngle + kLeaningInDegrees, pitch);
}

// Cast as the camera's own pull in front of obstacles is, from the focus. Leaning out, the centre stands ahead of her,
// and what counts is how far the lens is from her head.
float AutoOrbitCamera::RoomBehind(Quat view, float leaning) const {
    const Vec3 origin = Centre(view, leaning), back = view * -kForward;
    const auto hit =
        Use<Physics>().BoxCast(origin, CameraHalfExtends(), view, back, goalDistance, obstructionMask | cam->roofs);
    const float room = hit ? hit->distance : goalDistance;
    const Vec3 head = focus->Position() + offset + view * besideOffset;
    return origin == head ? room : std::min(room, Distance(head, origin + back * room));
}

Vec3 AutoOrbitCamera::InFrontOfObstacles(Vec3 lookPosition, Quat lookRotation) {
    const Vec3 toNearPlane = lookRotation * kForward * regularCamera->nearClip;
    const Vec3 origin = Centre(lookRotation);
    const Vec3 line = lookPosition + toNearPlane - origin;
    const Ray outwards{origin, Normalized(line)};
    const auto hit = Use<Physics>().BoxCast(origin, CameraHalfExtends(), lookRotation, line, Length(line),
                                            obstructionMask | cam->roofs);
    const Vec3 eye = hit ? outwards.At(hit->distance) - toNearPlane : lookPosition;
    const float reach = Distance(origin, eye);
    if (reach <= 0) return eye;
    const Vec3 back = (eye - origin) / reach;
    return cam->LiftedOffTheGround(
        origin + back * lensRoom.Update(origin, back, reach, obstructionMask, Time::Delta(), cam->HerSize()));
}

// Obstacles are met from the focus itself, not the lagging focus point, which may have gone through a wall. Leaning
// out, the centre stops short of a wall before her.
Vec3 AutoOrbitCamera::Centre(Quat view, float leaning) const {
    const Vec3 head = focus->Position() + offset;
    const Vec3 out = (view * offset - offset) * leaning * SteepShare(view);
    const float reach = Length(out);
    if (reach <= 0) return head + view * besideOffset;
    const auto wall = Use<Physics>().SphereCast(head, Length(CameraHalfExtends()), out, reach, obstructionMask);
    return MoveTowards(head, head + out, wall ? wall->distance : reach) + view * besideOffset;
}

// Tilted up at her, its lens would sink into the grass or a bank, or under the water she wades in, as the follow
// camera's would.
float AutoOrbitCamera::LeastPitchOffTheGround() const {
    return checkObstacle ? cam->LeastPitchOffTheGround(focus->Position() + offset, orbitAngles.y, goalDistance) : -90;
}

}  // namespace mirelo
