#pragma once

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace mirelo {

class PickUpItem;

/// What a piece set down must keep out of: other pieces, and walls.
struct Crowding {
    LayerMask pieces;
    LayerMask walls;
    LayerMask ground;  ///< what it may stand on where it slides to
};

/// How far along the floor `piece` must slide to stand clear of every other piece and wall, the nearest way first.
/// What it rides on, and what rides on it, never crowd it. Zero when it stands clear already, or when no spot within
/// reach is clear: setting a piece down never fails.
Vec3 SlideToClear(const PickUpItem& piece, const Crowding& crowding);

}  // namespace mirelo
