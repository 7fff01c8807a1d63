#pragma once

// The measures and shapes that the see-through's files share: the sight lines to her, and how pieces meet and stand.

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <utility>
#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/player/camera/see_through.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace see_through {
constexpr int kFramesBetweenLooks = 6;
constexpr PropertyId kInk = "_Ink";  // how strongly the outline of a thing drawn solid is inked
// Metres: the waist and the face. What hides no more than her feet and knees, such as a bed she stands beside, leaves
// her easy to read.
constexpr float kSightedHeights[] = {0.6f, 1.25f};
constexpr float kSightedSides[] = {-0.2f, 0, 0.2f};  // metres across the view: the shoulders and the middle
constexpr float kLegHeights[] = {0.1f, 0.35f};       // metres: her feet and her knees
// A hedge that she walks on behind is looked for where the sight lines to her legs will be this long ahead, so that it
// has cleared away by then: the next look and the clearing itself take about as long.
constexpr float kLegsLookAheadSeconds = 0.25f;
constexpr float kFootingMetres = 0.3f;
// Wider than the widest bed or sofa, a piece of furniture is a room's wallpaper or floor, never a seat.
constexpr float kWidestSeatMetres = 3;
constexpr float kJumpMetres = 2;
constexpr float kFarthestEyeMetres = 12;
// A body's box is measured again only every few frames, while it may turn or stretch, as on a potion.
constexpr float kBodyReachSlackMetres = 0.5f;
constexpr float kLookedAroundEyeMetres = 1.5f;  // besides the way to the player
// Twice what a walker crosses between two looks, so that one walking into the sight of a face has faded by then.
constexpr float kComingIntoSightMetres = 0.3f;
constexpr float kHalfHeadMetres = 0.15f;
constexpr float kUprightShare = 2;  // how many times as tall as wide a trunk or a post is, at least
// A piece whose bottom is higher than this off the ground its thing stands on hangs, such as a lamp-post's banner. One
// that hangs at the camera's height fills the view as a trunk does, although it is shorter and not as slim.
constexpr float kHangsAboveMetres = 0.3f;
constexpr float kHangingUprightShare = 1;
// What stands no higher than this below the lens is looked down on, as a fence or a bench is, and does not loom.
constexpr float kLoomsBelowLensMetres = 0.5f;
// Of the way to her: what stands beside her, as near as she is, is drawn no bigger than she is.
constexpr float kLoomsNearerShare = 0.9f;
// The lowest, under the lens, that a piece which covers much of the picture reaches and still clears away: metres.
constexpr float kCoversBelowLensMetres = 1;
// A signpost's post made exactly as tall as the least hiding height is that tall, however its bounds round.
constexpr float kHeightSlackMetres = 0.01f;
// A low thing no wider than this, such as a chest, a bench or a bush, reads as one thing: a ghost of its lid over a
// solid box hides her as much as before and looks broken. A longer one, such as a bridge, fades where it is in the way.
constexpr float kOneThingMetres = 2.5f;
// Of her body's height: her knees and her middle, which a load held over her head hides first.
constexpr float kLoadSightedShares[] = {0.25f, 0.5f};
// Her middle and her chest, which a dish held before her in both arms hides first.
constexpr float kArmsLoadSightedShares[] = {0.5f, 0.75f};

/// Calls `each` with the corners of every triangle of the piece, in its object's space, until it returns true.
template <class Each>
bool AnyTriangle(const Mesh& mesh, const MeshPiece& piece, const Each& each) {
    const auto& points = mesh.positions;
    const auto& indices = piece.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (each(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]])) return true;
    return false;
}

inline bool Crosses(const SceneObject& object, const Mesh& mesh, const MeshPiece& piece, Vec3 from, Vec3 to) {
    const Vec3 start = object.WorldToLocal(from), end = object.WorldToLocal(to);
    return AnyTriangle(mesh, piece,
                       [&](Vec3 a, Vec3 b, Vec3 c) { return SegmentCrossesTriangle(start, end, a, b, c); });
}

/// Whether the piece cuts the fan of sight from the eye to her, from one shoulder across to the other, such as a lamp
/// post slimmer than the gap between two sight lines that still hides what lies between them. What only meets the far
/// edge of the fan stands beside her, not before her.
inline bool CutsAcross(const SceneObject& object, const Mesh& mesh, const MeshPiece& piece, Vec3 eye, Vec3 left,
                       Vec3 right) {
    const Vec3 from = object.WorldToLocal(eye), one = object.WorldToLocal(left), other = object.WorldToLocal(right);
    return AnyTriangle(mesh, piece, [&](Vec3 a, Vec3 b, Vec3 c) {
        return SegmentCrossesTriangle(a, b, from, one, other) || SegmentCrossesTriangle(b, c, from, one, other) ||
               SegmentCrossesTriangle(c, a, from, one, other) || SegmentCrossesTriangle(from, one, a, b, c) ||
               SegmentCrossesTriangle(from, other, a, b, c);
    });
}

inline Bounds AroundFan(Vec3 eye, Vec3 left, Vec3 right) {
    Bounds fan;
    for (const Vec3& corner : {eye, left, right}) fan.Include(corner);
    return fan;
}

// A surface lies on its collider, or near it, and the camera rests a little way off.
constexpr float kColliderSlackMetres = 0.15f;

inline Bounds AroundCollider(const Collider& collider) {
    Bounds box = collider.WorldBounds();
    box.min -= kColliderSlackMetres;
    box.max += kColliderSlackMetres;
    return box;
}

inline bool InAny(const std::vector<Bounds>& boxes, Vec3 point) {
    return std::ranges::any_of(boxes, [point](const Bounds& box) { return box.Contains(point); });
}

/// Whether the piece comes within `reach` of a point anywhere that `held` does not hold it.
template <class Held>
bool Reaches(const SceneObject& object, const Mesh& mesh, const MeshPiece& piece, Vec3 point, float reach,
             const Held& held) {
    const Vec3 scale = object.WorldScale();
    const float localReach = reach / std::min({scale.x, scale.y, scale.z});
    const Vec3 local = object.WorldToLocal(point);
    return AnyTriangle(mesh, piece, [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 nearest = ClosestPointOnTriangle(local, a, b, c);
        return SqrLength(nearest - local) < localReach * localReach && !held(object.LocalToWorld(nearest));
    });
}

inline float Volume(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

// A lamp-post's banner hangs a hair's breadth off the post, and the paw painted on it a hair's breadth off the cloth.
constexpr float kHangingGapMetres = 0.02f;

inline bool NearlyMeet(const Bounds& a, const Bounds& b) {
    Bounds grown = a;
    grown.min -= kHangingGapMetres;
    grown.max += kHangingGapMetres;
    return grown.Overlaps(b);
}

/// Whether a holder rises to what it holds, as a post or a trunk does, rather than being the broad foot that a pole
/// stands in, such as a parasol's table, which is no band down the picture once the pole is gone.
inline bool HoldsItUp(const Bounds& holder) {
    const Vec3 size = holder.Size();
    return size.y >= kHangingUprightShare * std::max(size.x, size.z);
}

/// Whether the piece lies between the bottom and the top of another, as a banner or a sign does beside its post.
inline bool HangsWithin(const Bounds& piece, const Bounds& holder) {
    return piece.min.y > holder.min.y + kHangingGapMetres && piece.max.y < holder.max.y;
}

/// Whether a piece that meets another is smaller and so fades with it, such as a trunk's bough, unless it is the one
/// that holds the other up, as a signpost's post is slimmer than its signs.
inline bool SmallerThan(const Bounds& piece, const Bounds& holder) {
    return Volume(piece) < Volume(holder) && !HangsWithin(holder, piece);
}

/// How much of the view's width the piece spans, seen from above.
inline float SpanDegrees(const Bounds& piece, Vec3 eye) {
    const float width = std::max(piece.Size().x, piece.Size().z);
    const float away = Length(Flat(piece.Center() - eye));
    return away <= width / 2 ? 180 : 2 * Degrees(std::atan(width / 2 / away));
}

/// How much of the view's height the box spans, seen level from the eye.
inline float UprightDegrees(const Bounds& piece, Vec3 eye) {
    const float away = Length(Flat(piece.Center() - eye));
    const float height = piece.Size().y;
    return away <= height / 2 ? 180 : 2 * Degrees(std::atan(height / 2 / away));
}

/// How near the middle of the picture, seen from above, the box comes: as the nearest of its corners does, unless the
/// way to the player passes through it.
inline float AngleOffTheLine(const Bounds& box, Vec3 eye, Vec3 toPlayer) {
    Bounds footprint = box;
    footprint.min.y = eye.y - 1;
    footprint.max.y = eye.y + 1;
    if (SegmentMeetsBox(eye, eye + toPlayer, footprint)) return 0;
    float least = 180;
    for (const float x : {box.min.x, box.max.x})
        for (const float z : {box.min.z, box.max.z})
            least = std::min(least, Angle(Vec3(x - eye.x, 0, z - eye.z), toPlayer));
    return least;
}

/// Where the corners of the box that lie ahead of the main camera's lens fall on its screen, from 0 to 1 across and up.
inline Bounds OnTheScreen(const Bounds& box) {
    const Camera& camera = *Camera::Main();
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        if (const Vec3 on = camera.WorldToViewport(box.Corner(corner)); on.z > 0) seen.Include(on);
    }
    return seen;
}

/// Whether any of the box is seen by the main camera.
inline bool InThePicture(const Bounds& box) {
    const Bounds seen = OnTheScreen(box);
    return !seen.Empty() && seen.max.x > 0 && seen.min.x < 1 && seen.max.y > 0 && seen.min.y < 1;
}

/// Whether the box is seen, but runs past an edge of the picture, which cuts it off.
inline bool CutOffByThePicture(const Bounds& box) {
    const Bounds seen = OnTheScreen(box);
    return InThePicture(box) && (seen.min.x < 0 || seen.max.x > 1 || seen.min.y < 0 || seen.max.y > 1);
}

/// How much of the picture the box covers, as a share of it: by the corners ahead of the lens, kept to the picture.
inline float PictureShare(const Bounds& box) {
    const Bounds seen = OnTheScreen(box);
    if (seen.Empty()) return 0;
    const float wide = std::clamp(seen.max.x, 0.0f, 1.0f) - std::clamp(seen.min.x, 0.0f, 1.0f);
    const float high = std::clamp(seen.max.y, 0.0f, 1.0f) - std::clamp(seen.min.y, 0.0f, 1.0f);
    return wide * high;
}

/// Draws `material` as `solid` is, at that opacity; once solid again, its outline inked in that far.
inline void Tint(Material& material, const Material& solid, float opacity, bool solidAgain, float ink) {
    material = solid;
    if (solidAgain) return material.SetFloat(kInk, ink);
    material.state.blend = Blend::Alpha;
    material.state.depthFirst = true;
    material.SetOpacity(opacity);
}

}  // namespace see_through

template <class Meets>
bool SeeThrough::AnySightLine(Vec3 eye, const Meets& meets) const {
    const Vec3 feet = player->Position();
    const Vec3 across = Normalized(Cross(kUp, Flat(feet - eye)));
    return std::ranges::any_of(see_through::kSightedHeights, [&](float height) {
        return std::ranges::any_of(see_through::kSightedSides, [&](float side) {
            return meets(feet + (kUp * height + across * side) * HerSize());
        });
    });
}

template <class Meets>
bool SeeThrough::AnySightFan(Vec3 eye, const Meets& meets) const {
    const Vec3 feet = player->Position();
    const Vec3 across = Normalized(Cross(kUp, Flat(feet - eye)));
    const float left = see_through::kSightedSides[0], right = std::end(see_through::kSightedSides)[-1];
    return std::ranges::any_of(see_through::kSightedHeights, [&](float height) {
        const Vec3 middle = feet + kUp * height * HerSize();
        return meets(middle + across * left * HerSize(), middle + across * right * HerSize());
    });
}

template <class Meets>
bool SeeThrough::CoversHerStanding(const Bounds& body, Vec3 eye, const Meets& meets) const {
    const auto* her = player->Get<char_controller>();
    if (her && her->sitting) return false;
    const Vec3 feet = player->Position();
    if (Dot(Flat(body.Center() - feet), Flat(eye - feet)) <= 0) return false;
    return std::ranges::any_of(see_through::kSightedHeights,
                               [&](float height) { return meets(feet + kUp * height * HerSize()); });
}

template <class Meets>
bool SeeThrough::RightBeforeHer(const Meets& meets) const {
    const Vec3 feet = player->Position();
    return std::ranges::all_of(see_through::kSightedHeights,
                               [&](float height) { return meets(feet + kUp * height * HerSize()); });
}

}  // namespace mirelo
