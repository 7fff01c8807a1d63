#include "game/items/house/furnishing/stacked_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/items/house/furnishing/drawn_top.h"
#include "game/items/pick_up_item.h"
#include "game/items/tools/icon_maker.h"

namespace mirelo {
namespace {

/// A piece set a little into the top below it still stands on it, and a cast does not see what it starts inside.
constexpr float kFootLiftMetres = 0.1f;
/// How far over a top a foot may float and still stand there.
constexpr float kStandingGapMetres = 0.05f;
/// As far as a piece comes down when what it stood on is gone.
constexpr float kLongestFallMetres = 10;
/// No piece was ever left higher over what is below it; a longer fall could take it down the stairwell.
constexpr float kHighestFloatMetres = 2;

/// What the cursor never sets a piece on, such as a carpet or a soft basket, carries nothing either.
bool Carries(const PickUpItem& piece) {
    return !piece.disableCollider;
}

/// What a piece could stand on: anything of `ground` but the piece itself and what carries nothing.
bool Holds(const Collider& collider, const PickUpItem& piece) {
    const auto* owner = collider.Owner().GetInParents<PickUpItem>();
    return owner != &piece && (!owner || Carries(*owner));
}

/// Where the ray meets what `collider` shows: a piece's drawn top, such as a cushion under the box round a seat's back,
/// or nothing where that box holds nothing drawn below, as beside a stool's round cushion; other things as they are.
std::optional<RaycastHit> DrawnHit(const RaycastHit& hit, Vec3 from, float reach) {
    const auto* owner = hit.collider->Owner().GetInParents<PickUpItem>();
    const auto* drawn = owner ? owner->Owner().Get<MeshRenderer>() : nullptr;
    if (!drawn || !drawn->mesh) return hit;
    const auto top = DrawnTopBelow(*drawn, from, reach);
    if (!top) return std::nullopt;
    RaycastHit onTop = hit;
    onTop.point = Vec3(from.x, *top, from.z);
    onTop.distance = from.y - *top;
    return onTop;
}

std::optional<RaycastHit> FirstBelow(const PickUpItem& piece, float reach, LayerMask ground) {
    return StandingBelow(piece.Owner().Position() + kUp * kFootLiftMetres, kFootLiftMetres + reach, ground, &piece);
}

const PickUpItem* StandsOn(const PickUpItem& piece, LayerMask ground) {
    const auto hit = FirstBelow(piece, kStandingGapMetres, ground);
    return hit ? hit->collider->Owner().GetInParents<PickUpItem>() : nullptr;
}

/// The piece's drawn top straight below `at`, looked for from over all that it draws: a look from within its leaves
/// would meet their underside.
std::optional<float> TopOf(const MeshRenderer& drawn, const Bounds& box, Vec3 at) {
    constexpr float kOverMetres = 0.05f;
    const float from = box.max.y + kOverMetres;
    return DrawnTopBelow(drawn, Vec3(at.x, from, at.z), from - box.min.y);
}

/// Along one way, the nearest to `want` that keeps a foot `half` as wide within `low`..`high`; the middle when it is
/// wider.
float Within(float want, float low, float high, float half) {
    return low + half <= high - half ? std::clamp(want, low + half, high - half) : (low + high) / 2;
}

/// What a piece would bear on, as near `at` as its whole foot can be over the top `box`: the spot itself on a wide top,
/// as one seat of a sofa, and the middle of a top hardly wider than the piece, as a stool's cushion under a chair.
Vec3 BearingMiddle(const Bounds& box, const Bounds& foot, Vec3 at) {
    // A round top reaches its box's sides only at their middles.
    constexpr float kShortOfEdgeMetres = 0.05f;
    const Vec3 half = foot.Size() * 0.5f + Vec3(kShortOfEdgeMetres);
    return {Within(at.x, box.min.x, box.max.x, half.x), at.y, Within(at.z, box.min.z, box.max.z, half.z)};
}

/// The height at which a piece as wide as `foot` would rest on `top`, where a look down meets a piece's drawn top: the
/// highest of what it bears on, where that top reaches level out to both ends of the piece's one way or its other, and
/// the rest of it lies not far below, as under a vase bridging the seam between a sofa's cushions. Nothing where the
/// piece would hang off the top's edge, as a lamp's wide cap over a stool's cushion, balance on a crown or a ridge, as
/// a chair on a tree's leaves or a vase on a sofa's back, or sink within the other piece, as into a tree's leaves. What
/// is not a piece, such as a floor, bears anything where it is met.
std::optional<float> BearingHeight(const RaycastHit& top, const Bounds& foot) {
    // A cushion's gentle dome still bears a chair; the seam between two is bridged.
    constexpr float kLevelMetres = 0.05f;
    constexpr float kSeamMetres = 0.15f;
    auto* base = top.collider->Owner().GetInParents<PickUpItem>();
    if (!base) return top.point.y;
    const auto* drawn = base->Owner().Get<MeshRenderer>();
    if (!drawn || !drawn->mesh) return top.point.y;
    const Bounds box = IconMaker::DrawnBounds(base->Owner());
    // Where it is set down, and the top as wide as the piece round where it would bear, out to the middles of the
    // piece's sides: a chair's legs stand on a round cushion though its box's corners would not.
    const auto* solid = base->Owner().Get<Collider>();
    const Vec3 middle = BearingMiddle(solid ? solid->WorldBounds() : box, foot, top.point);
    const Vec3 half = foot.Size() * 0.5f;
    enum Spot { kMet, kMiddle, kRightEnd, kLeftEnd, kFrontEnd, kBackEnd, kSpots };
    const Vec3 bearing[kSpots] = {top.point,
                                  middle,
                                  middle + kRight * half.x,
                                  middle - kRight * half.x,
                                  middle + kForward * half.z,
                                  middle - kForward * half.z};
    std::array<float, kSpots> heights{};
    for (int spot = kMet; spot < kSpots; ++spot) {
        const auto height = TopOf(*drawn, box, bearing[spot]);
        if (!height) return std::nullopt;
        heights[spot] = *height;
    }
    if (std::abs(heights[kMet] - top.point.y) > kLevelMetres) return std::nullopt;
    const float rest = std::ranges::max(heights);
    const auto level = [&](Spot spot) { return rest - heights[spot] <= kLevelMetres; };
    const bool bears = (level(kRightEnd) && level(kLeftEnd)) || (level(kFrontEnd) && level(kBackEnd));
    const bool bridged = std::ranges::all_of(heights, [rest](float height) { return rest - height <= kSeamMetres; });
    return bears && bridged ? std::optional(rest) : std::nullopt;
}

/// The tops of what stands straight below `from`, within `reach`, as `StandingBelow` finds them, highest first, down to
/// the first thing that is not a piece, such as a floor.
std::vector<RaycastHit> TopsBelow(Vec3 from, float reach, LayerMask ground, const PickUpItem* except) {
    std::vector<RaycastHit> tops;
    for (const RaycastHit& hit : Use<Physics>().RaycastAll(from, -kUp, reach, ground)) {
        if (except && !Holds(*hit.collider, *except)) continue;
        if (const auto met = DrawnHit(hit, from, reach)) tops.push_back(*met);
        // Nothing under the first thing that is not a piece, such as a floor, is stood on.
        if (!hit.collider->Owner().GetInParents<PickUpItem>()) break;
    }
    std::ranges::sort(tops, {}, &RaycastHit::distance);
    return tops;
}

/// Walls hang and carpets lie flat, so neither stands on anything.
bool Stands(const PickUpItem& piece) {
    return !piece.isWall && !piece.isCarpet;
}

/// A cast from inside a floor misses it, so a piece sunk into one would seem to stand on the storey below.
bool FootInsideSomething(const PickUpItem& piece, LayerMask ground) {
    constexpr float kProbeMetres = 0.01f;
    const Vec3 start = piece.Owner().Position() + kUp * kFootLiftMetres;
    return std::ranges::any_of(Use<Physics>().OverlapSphere(start, kProbeMetres, ground),
                               [&piece](const Collider* collider) { return Holds(*collider, piece); });
}

}  // namespace

std::optional<RaycastHit> StandingBelow(Vec3 from, float reach, LayerMask ground, const PickUpItem* except) {
    const auto tops = TopsBelow(from, reach, ground, except);
    return tops.empty() ? std::nullopt : std::optional(tops.front());
}

std::optional<RaycastHit> BearingBelow(Vec3 from, float reach, LayerMask ground, const Bounds& foot) {
    for (RaycastHit top : TopsBelow(from, reach, ground, nullptr)) {
        if (foot.Empty()) return top;
        if (const auto rest = BearingHeight(top, foot)) {
            top.distance -= *rest - top.point.y;
            top.point.y = *rest;
            return top;
        }
    }
    return std::nullopt;
}

std::vector<PickUpItem*> PiecesStandingOn(const PickUpItem& base, std::span<SceneObject* const> areas,
                                          LayerMask ground) {
    std::vector<std::pair<PickUpItem*, const PickUpItem*>> standing;  // a piece, and what it stands on
    for (SceneObject* area : areas)
        for (PickUpItem* piece : area->GetAllInChildren<PickUpItem>())
            if (const PickUpItem* below = piece != &base && Stands(*piece) ? StandsOn(*piece, ground) : nullptr)
                standing.emplace_back(piece, below);

    std::vector<PickUpItem*> riders;
    const auto carried = [&](const PickUpItem* piece) {
        return piece == &base || std::ranges::find(riders, piece) != riders.end();
    };
    for (bool more = true; more;) {
        more = false;
        for (const auto& [piece, below] : standing)
            if (carried(below) && !carried(piece)) riders.push_back(piece), more = true;
    }
    std::ranges::sort(riders, {}, [](const PickUpItem* piece) { return piece->Owner().Position().y; });
    return riders;
}

void LowerOntoWhatIsBelow(PickUpItem& piece, LayerMask ground) {
    if (const auto hit = FirstBelow(piece, kLongestFallMetres, ground)) {
        Vec3 foot = piece.Owner().Position();
        foot.y = hit->point.y;
        piece.Owner().SetPosition(foot);
    }
}

void SettleFloatingPieces(std::vector<PickUpItem*> pieces, LayerMask ground) {
    // Lowest first, so that what stood on a floating piece comes down onto it where it has landed.
    std::ranges::sort(pieces, {}, [](const PickUpItem* piece) { return piece->Owner().Position().y; });
    for (PickUpItem* piece : pieces) {
        // A carpet left in the air comes down as well; only what hangs on a wall keeps its height.
        if (piece->isWall) continue;
        const auto hit = FirstBelow(*piece, kHighestFloatMetres, ground);
        if (!hit || hit->distance <= kFootLiftMetres + kStandingGapMetres || FootInsideSomething(*piece, ground))
            continue;
        Vec3 foot = piece->Owner().Position();
        foot.y = hit->point.y;
        piece->Owner().SetPosition(foot);
    }
}

}  // namespace mirelo
