#include "game/items/house/furnishing/clear_spot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/items/pick_up_item.h"

namespace mirelo {
namespace {

/// Pieces may touch, and sit a little into one another, as a chair tucked under a table's edge.
constexpr float kTouchMetres = 0.03f;
/// Off the foot, so that what the piece stands on does not crowd it.
constexpr float kFootClearMetres = 0.05f;
/// Rings this far apart, out to the last, each of so many spots.
constexpr float kRingMetres = 0.05f;
constexpr float kFarthestMetres = 1.5f;
constexpr int kDirections = 16;
/// The most the floor may rise or fall where it slides to: it keeps off stairs and stairwells.
constexpr float kStepMetres = 0.05f;
constexpr float kLookDownFromMetres = 1.4f;
constexpr float kLookDownMetres = 1.5f;

struct Box {
    Vec3 middle;
    Vec3 half;
    Quat rotation;
};

/// The piece's solid box, short of its foot and a touch smaller all round.
std::optional<Box> SolidBox(const PickUpItem& piece) {
    const SceneObject& owner = piece.Owner();
    const auto* solid = owner.Get<BoxCollider>();
    if (!solid) return std::nullopt;
    Vec3 half = solid->size * owner.WorldScale() * 0.5f;
    half = {half.x - kTouchMetres, half.y - kFootClearMetres / 2, half.z - kTouchMetres};
    if (std::min({half.x, half.y, half.z}) <= 0) return std::nullopt;
    const Vec3 middle = owner.LocalToWorld(solid->center) + kUp * (kFootClearMetres / 2);
    return Box{middle, half, owner.Rotation()};
}

/// Another piece that stands up (a carpet lies flat and a wall piece hangs), and not one riding on this one.
bool Crowds(const Collider& other, const PickUpItem& piece) {
    if (other.isTrigger || other.Owner().IsWithin(piece.Owner())) return false;
    const auto* owner = other.Owner().GetInParents<PickUpItem>();
    return !owner || (!owner->isWall && !owner->isCarpet);
}

bool IsClear(const Box& box, Vec3 shift, const PickUpItem& piece, const Crowding& crowding) {
    const auto found =
        Use<Physics>().OverlapBox(box.middle + shift, box.half, box.rotation, crowding.pieces | crowding.walls);
    return std::ranges::none_of(found, [&](const Collider* other) { return Crowds(*other, piece); });
}

/// The top of what is first below `at`, but the piece and what rides on it.
std::optional<float> FloorHeight(Vec3 at, LayerMask ground, const PickUpItem& piece) {
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit :
         Use<Physics>().RaycastAll(at + kUp * kLookDownFromMetres, -kUp, kLookDownMetres, ground))
        if (!hit.collider->Owner().IsWithin(piece.Owner()) && (!nearest || hit.distance < nearest->distance))
            nearest = hit;
    if (!nearest) return std::nullopt;
    return nearest->point.y;
}

/// At the height it would have stood, not over a stairwell, up a step or off a table's top.
bool SameFloor(const PickUpItem& piece, Vec3 shift, const Crowding& crowding) {
    const Vec3 foot = piece.Owner().Position();
    const auto there = FloorHeight(foot + shift, crowding.ground, piece);
    return there && std::abs(*there - foot.y) <= kStepMetres;
}

}  // namespace

Vec3 SlideToClear(const PickUpItem& piece, const Crowding& crowding) {
    if (piece.isWall || piece.isCarpet) return {};
    const auto box = SolidBox(piece);
    if (!box || IsClear(*box, {}, piece, crowding)) return {};
    for (float metres = kRingMetres; metres <= kFarthestMetres; metres += kRingMetres)
        for (int turn = 0; turn < kDirections; ++turn) {
            const Vec3 shift = AngleAxis(360.0f / kDirections * turn, kUp) * kForward * metres;
            if (IsClear(*box, shift, piece, crowding) && SameFloor(piece, shift, crowding)) return shift;
        }
    return {};
}

}  // namespace mirelo
