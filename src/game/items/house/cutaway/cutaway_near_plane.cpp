/*
 * Places an upright clipping plane between the camera and the house every late frame. The line
 * from the camera to the player's feet picks the wall, the camera's corner rays limit how far the
 * plane turns towards it, and the nearest of house, player and ground limits how far ahead it
 * stands. When no plane fits, clipping is switched off for that frame.
 */
#include "game/items/house/cutaway/cutaway_near_plane.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/cutaway/indoor_view.h"
#include "game/items/house/enter_house.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

/// A corner ray must meet the plane at least this squarely, or the picture would show nothing there.
constexpr float kLeastMeeting = 0.2f;
constexpr int kTurnSteps = 6;
constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
constexpr std::array kBottom{Vec2(0, 0), Vec2(0.5f, 0), Vec2(1, 0)};

/// The way into the box, level, through the face where the line from `eye` to `feet` comes in; none from within.
std::optional<Vec3> WayIn(const BoxCollider& box, Vec3 eye, Vec3 feet) {
    const SceneObject& frame = box.Owner();
    const Vec3 from = frame.WorldToLocal(eye) - box.center, to = frame.WorldToLocal(feet) - box.center;
    const Vec3 half = box.size / 2.0f;
    std::optional<Vec3> way;
    float entry = 0;
    for (const int axis : {0, 2}) {
        // Already between this pair of faces, the eye cannot come in through either; if that holds
        // for both axes, there is no way in.
        if (std::abs(from[axis]) <= half[axis]) continue;
        const float through = (std::copysign(half[axis], from[axis]) - from[axis]) / (to[axis] - from[axis]);
        // The line is inside only once past both pairs of faces, so the later crossing counts.
        // With half sizes of 4, an eye at (10, 6) and feet at (0, 0), x is crossed at 0.6 and z at
        // 0.33: the way in is along x.
        if (through < entry) continue;
        entry = through;
        Vec3 in{};
        in[axis] = -Sign(from[axis]);
        way = frame.Rotation() * in;
    }
    return way;
}

/// How far along `facing` the box begins.
float DistanceTo(const BoxCollider& box, Vec3 eye, Vec3 facing) {
    const SceneObject& frame = box.Owner();
    const Vec3 way = Inverse(frame.Rotation()) * facing;
    const Vec3 half = box.size / 2.0f;
    // The distance to the box's centre less its half extent along `facing`; height is left out, as
    // `facing` is level.
    return Dot(frame.LocalToWorld(box.center) - eye, facing) - std::abs(way.x) * half.x - std::abs(way.z) * half.z;
}

}  // namespace

void CutawayNearPlane::OnLateFrame() {
    // It stays while the house closes, as the other planes slide away. A menu drawn in the world stands nearer the lens
    // than the house, and the plane would cut it away.
    const my_Cam* follow = MireloGlobal::cam();
    const bool menu = follow && follow->ShowsWorldUI();
    const bool opened = !menu && (view->open || view->house->cutplanes->ActiveTransition < 1);
    oblique->SetEnabled(opened);
    const auto plane = opened ? PlaneBeforeTheHouse(oblique->Owner().Require<Camera>()) : std::nullopt;
    oblique->clipping = plane.has_value();
    // Forward points back at the camera, so that `-Forward()` is the side kept, as
    // `ClearOfNearPlane` reads it.
    if (plane) Owner().SetPose(plane->origin, LookRotation(-plane->direction));
}

std::optional<Ray> CutawayNearPlane::PlaneBeforeTheHouse(const Camera& camera) const {
    const Vec3 eye = camera.Owner().Position();
    const Vec3 feet = MireloGlobal::player()->Owner().Position();
    const BoxCollider& house = *view->house->houseBounds;
    const auto intoWall = WayIn(house, eye, feet);
    if (!intoWall) return std::nullopt;
    const Vec3 facing = Facing(camera, *intoWall);
    // The slide comes off after the nearest limit is chosen: with a limit of 15 metres and the
    // transition at 0.5, the default 12 metres leave 9.
    const float reach = std::min({DistanceTo(house, eye, facing) - clearOfHouse,
                                  Dot(feet - eye, facing) - clearOfPlayer, GroundReach(camera, facing)}) -
                        slideMetres * view->house->cutplanes->ActiveTransition;
    if (reach < leastDistance) return std::nullopt;
    return Ray{eye + facing * reach, facing};
}

Vec3 CutawayNearPlane::Facing(const Camera& camera, Vec3 intoWall) const {
    const Vec3 ahead = Flat(camera.Owner().Forward());
    // Looking straight up or down, the camera has no heading to turn from.
    if (Length(ahead) == 0) return intoWall;
    const Vec3 level = Normalized(ahead);
    const float turn = DeltaAngle(YawOf(level), YawOf(intoWall));
    const auto meetsEveryCorner = [&](Vec3 facing) {
        return std::ranges::all_of(
            kCorners, [&](Vec2 corner) { return Dot(camera.ViewportRay(corner).direction, facing) >= kLeastMeeting; });
    };
    // Tries the full turn first, then a sixth less each time: for 60 degrees, 60, 50 and so on to
    // 10. If none will do, the camera's own heading is used.
    for (int step = kTurnSteps; step > 0; --step) {
        const Vec3 facing = AngleAxis(turn * static_cast<float>(step) / kTurnSteps, kUp) * level;
        if (meetsEveryCorner(facing)) return facing;
    }
    return level;
}

float CutawayNearPlane::GroundReach(const Camera& camera, Vec3 facing) const {
    const float depth = camera.Owner().Position().y - view->house->root->Position().y;
    float reach = kInfinity;
    for (const Vec2& corner : kBottom) {
        const Vec3 ray = camera.ViewportRay(corner).direction;
        const float meeting = Dot(ray, facing);
        if (ray.y >= 0) continue;
        // This ray meets the ground but never the plane; 0 falls short of `leastDistance`, so no
        // plane is made.
        if (meeting <= 0) return 0;
        // The ray's length to the floor's level, measured along `facing`: from 6 metres up, with
        // `ray.y` -0.6 and `meeting` 0.8, it is 8 metres.
        reach = std::min(reach, depth * meeting / -ray.y);
    }
    return reach;
}

}  // namespace mirelo
