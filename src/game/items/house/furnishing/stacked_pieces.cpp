#include "game/items/house/furnishing/stacked_pieces.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/items/pick_up_item.h"

namespace mirelo {
namespace {

/// A piece set a little into the top below it still stands on it, and a cast does not see what it starts inside.
constexpr float kFootLiftMetres = 0.1f;
/// How far over a top a foot may float and still stand there.
constexpr float kStandingGapMetres = 0.05f;
/// As far as a piece comes down when what it stood on is gone.
constexpr float kLongestFallMetres = 10;

std::optional<RaycastHit> FirstBelow(const PickUpItem& piece, float reach, LayerMask ground) {
    const Vec3 foot = piece.Owner().Position();
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit :
         Use<Physics>().RaycastAll(foot + kUp * kFootLiftMetres, -kUp, kFootLiftMetres + reach, ground))
        if (hit.collider->Owner().GetInParents<PickUpItem>() != &piece &&
            (!nearest || hit.distance < nearest->distance))
            nearest = hit;
    return nearest;
}

const PickUpItem* StandsOn(const PickUpItem& piece, LayerMask ground) {
    const auto hit = FirstBelow(piece, kStandingGapMetres, ground);
    return hit ? hit->collider->Owner().GetInParents<PickUpItem>() : nullptr;
}

/// Walls hang and carpets lie flat, so neither stands on anything.
bool Stands(const PickUpItem& piece) {
    return !piece.isWall && !piece.isCarpet;
}

/// What the cursor never sets a piece on, such as a carpet or a soft basket, carries nothing either.
bool Carries(const PickUpItem& piece) {
    return !piece.disableCollider;
}

}  // namespace

std::vector<PickUpItem*> PiecesStandingOn(const PickUpItem& base, std::span<SceneObject* const> areas,
                                          LayerMask ground) {
    std::vector<std::pair<PickUpItem*, const PickUpItem*>> standing;  // a piece, and what it stands on
    for (SceneObject* area : areas)
        for (PickUpItem* piece : area->GetAllInChildren<PickUpItem>())
            if (const PickUpItem* below = piece != &base && Stands(*piece) ? StandsOn(*piece, ground) : nullptr;
                below && Carries(*below))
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

}  // namespace mirelo
