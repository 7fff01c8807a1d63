#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace mirelo {

class PickUpItem;
class SceneObject;

/// Nothing holds one piece on another: what a piece stands on is what a short look down from its foot meets first.

/// Where a piece set down straight below `from`, within `reach`, stands on `ground`: on what a piece there draws, so
/// that a chair stands on a stool's cushion and neither sunk into it nor up on the box round it. With `except`, not on
/// that piece itself nor on what carries nothing.
std::optional<RaycastHit> StandingBelow(Vec3 from, float reach, LayerMask ground, const PickUpItem* except = nullptr);

/// Where a piece with a foot as wide as `foot`, set down straight below `from`, would stand: as `StandingBelow`, but on
/// the highest top that bears it, level as wide round where it would bear, bridging a seam between cushions; not with
/// the piece hanging off its edge, as a lamp's wide cap over a stool's cushion, nor on a crown or sunk within it, as a
/// chair in a tree's leaves. Under what does not bear it, as a vase standing on a table, on what is next below. What is
/// not a piece, such as a floor, bears anything; with an empty foot, what is met first.
std::optional<RaycastHit> BearingBelow(Vec3 from, float reach, LayerMask ground, const Bounds& foot);

/// The pieces below `areas` that stand on `base`, or on one another on it, lowest first. `ground` is what pieces can
/// stand on.
std::vector<PickUpItem*> PiecesStandingOn(const PickUpItem& base, std::span<SceneObject* const> areas,
                                          LayerMask ground);

/// Brings the piece straight down onto the first thing of `ground` below its foot, if there is one.
void LowerOntoWhatIsBelow(PickUpItem& piece, LayerMask ground);

/// Brings down each of `pieces` but those on walls that stands on nothing, such as one saved in mid-air, onto the floor
/// or the piece beneath. A piece sunk into a floor, or with nothing near below it, stays where it is.
void SettleFloatingPieces(std::vector<PickUpItem*> pieces, LayerMask ground);

}  // namespace mirelo
