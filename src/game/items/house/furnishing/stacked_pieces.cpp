#include "game/items/house/furnishing/stacked_pieces.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/items/house/furnishing/drawn_top.h"
#include "game/items/pick_up_item.h"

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
    std::optional<RaycastHit> highest;
    for (const RaycastHit& hit : Use<Physics>().RaycastAll(from, -kUp, reach, ground)) {
        if (except && !Holds(*hit.collider, *except)) continue;
        const auto met = DrawnHit(hit, from, reach);
        if (met && (!highest || met->distance < highest->distance)) highest = met;
        // Nothing under the first thing that is not a piece, such as a floor, is stood on.
        if (!hit.collider->Owner().GetInParents<PickUpItem>()) break;
    }
    return highest;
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
