#include "game/free_floor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/items/pick_up_item.h"
#include "game/items/tools/icon_maker.h"
#include "game/layers.h"

namespace mirelo {
namespace {

// Rings this far apart, out to the last, each of so many spots.
constexpr float kOutRingMetres = 0.1f;
constexpr float kOutFarthestMetres = 2.5f;
constexpr int kOutDirections = 16;
constexpr float kOutStepMetres = 0.2f;  // the most that floor may lie above or below its own
constexpr float kOnMeshMetres = 0.3f;
/// Under her soles: a floor she stands on, such as the upper storey's slab, is not one she stands in.
constexpr float kSolesMetres = 0.05f;

constexpr LayerMask kSolid = layer::kScenery & ~MaskOf(layer::kTerrain);
constexpr LayerMask kPieces = MaskOf(layer::kFurniture, layer::kCombinedFurniture);

/// The same box, wider on every side by that much.
Vec3 Widened(Vec3 half, float metres) {
    return half + Vec3(metres, 0, metres);
}

/// Nothing solid in the body's path for that far ahead.
bool WayOnIsClear(Vec3 middle, Vec3 half, Vec3 ahead, float metres) {
    const Vec3 path{half.x, half.y, half.z + metres / 2};
    return Use<Physics>()
        .OverlapBox(middle + ahead * (metres / 2), path, LookRotation(ahead), kSolid | MaskOf(layer::kDoor))
        .empty();
}

/// Her shins and knees, which a piece standing between the eye and her would cover.
bool LegsHidden(Vec3 eye, const Bounds& piece, Vec3 feet) {
    constexpr float kLegHeightsMetres[] = {0.25f, 0.55f};
    return std::ranges::any_of(kLegHeightsMetres,
                               [&](float up) { return SegmentMeetsBox(eye, feet + kUp * up, piece); });
}

}  // namespace

Bounds BodyBox(const CapsuleCollider& capsule) {
    const SceneObject& owner = capsule.Owner();
    const float scale = owner.WorldScale().x;
    const Vec3 middle = owner.LocalToWorld(capsule.center);
    const float across = capsule.radius * scale, along = std::max(capsule.height / 2 * scale, across);
    // One lying along its length, as an animal on four legs, may face any way round.
    const Vec3 half = capsule.direction == 1 ? Vec3(across, along, across) : Vec3(along, across, along);
    return {middle - half, middle + half};
}

std::optional<Vec3> FreeFloorBeside(const SceneObject& piece, const ShutIn& who) {
    Physics& physics = Use<Physics>();
    const Vec3 middle = who.body.Center(), half = who.body.Size() * 0.5f;
    const float lift = middle.y - who.feet.y;
    const Vec3 overSoles{half.x, half.y - kSolesMetres / 2, half.z};
    const Vec3 ahead = Normalized(Flat(who.ahead));
    const LayerMask holds =
        kSolid | MaskOf(layer::kDoor) | (who.unseenWallsHold ? MaskOf(layer::kPlayerBlocker) : 0) | who.alsoHolds;
    for (float metres = kOutRingMetres; metres <= kOutFarthestMetres; metres += kOutRingMetres)
        for (int turn = 0; turn < kOutDirections; ++turn) {
            // Ahead first, then to either side in turn.
            const float degrees = 360.0f / kOutDirections * ((turn + 1) / 2) * (turn % 2 ? 1 : -1);
            const Vec3 spot = who.feet + AngleAxis(degrees, kUp) * ahead * metres;
            const auto floor = physics.Raycast(spot + kUp * lift, -kUp, lift + kOutStepMetres, layer::kScenery);
            if (!floor || floor->collider->Owner().IsWithin(piece) ||
                std::abs(floor->point.y - who.feet.y) > kOutStepMetres)
                continue;
            const Vec3 there = floor->point + kUp * lift, standing = there + kUp * (kSolesMetres / 2);
            if (!physics.OverlapBox(standing, overSoles, {}, holds).empty()) continue;
            if (who.roomMetres > 0 &&
                !physics.OverlapBox(standing, Widened(overSoles, who.roomMetres), {}, kPieces).empty())
                continue;
            if (who.wayOnMetres > 0 && !WayOnIsClear(standing, overSoles, ahead, who.wayOnMetres)) continue;
            if (physics.Linecast(middle, there, MaskOf(layer::kDefault, layer::kDoor))) continue;
            if (who.seenFrom && LegsHidden(*who.seenFrom, who.seenPast, floor->point)) continue;
            if (!Use<Navigation>().SamplePosition(floor->point, kOnMeshMetres, who.areas)) continue;
            return floor->point;
        }
    return std::nullopt;
}

Vec3 OutOfFurniture(ShutIn who) {
    constexpr float kAnkleMetres = 0.1f;    // a rug underfoot leaves her be
    constexpr float kRoomMetres = 0.15f;    // from the piece, so that it stands clear of her legs in view
    constexpr float kStrideMetres = 0.35f;  // a piece this close ahead is in her way
    constexpr float kWayOnMetres = 1.2f;    // clear ahead of where she is put
    const Bounds above{who.body.min + kUp * kAnkleMetres, who.body.max};
    const Vec3 middle = above.Center(), half = above.Size() * 0.5f;
    Physics& physics = Use<Physics>();
    auto taken = physics.OverlapBox(middle, Widened(half, kRoomMetres), {}, kPieces);
    // Put down inside an unseen wall, she would be stuck fast.
    if (taken.empty()) taken = physics.OverlapBox(middle, half, {}, MaskOf(layer::kPlayerBlocker));
    if (taken.empty())
        taken = physics.OverlapBox(middle + Normalized(Flat(who.ahead)) * kStrideMetres, half, {}, kPieces);
    if (taken.empty()) return who.feet;
    auto* item = taken.front()->Owner().GetInParents<PickUpItem>();
    SceneObject& piece = item ? item->Owner() : taken.front()->Owner();
    who.unseenWallsHold = true;
    if (who.seenFrom) who.seenPast = IconMaker::DrawnBounds(piece);
    // Best in sight, with room to walk on and clear of every piece; then without each of those in turn, and at the last
    // pressed up to one, which is still better than staying inside it.
    struct Wanted {
        bool inSight;
        float wayOn, room;
    };
    constexpr Wanted kBestFirst[] = {{true, kWayOnMetres, kRoomMetres},
                                     {true, 0, kRoomMetres},
                                     {false, kWayOnMetres, kRoomMetres},
                                     {false, 0, kRoomMetres},
                                     {false, 0, 0}};
    const std::optional<Vec3> eye = who.seenFrom;
    for (const Wanted& wanted : kBestFirst) {
        if (wanted.inSight && !eye) continue;
        who.seenFrom = wanted.inSight ? eye : std::nullopt;
        who.wayOnMetres = wanted.wayOn;
        who.roomMetres = wanted.room;
        if (const auto spot = FreeFloorBeside(piece, who)) return *spot;
    }
    return who.feet;
}

}  // namespace mirelo
