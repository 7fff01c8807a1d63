#pragma once

#include <optional>

#include "engine/math/math.h"

namespace mirelo {

/// A wall or a rail with an opening in it. Pushed into it a few steps beside the opening, she is led along it to the
/// opening rather than held there; heading along it away from the opening, she means to go that way, and does.
struct OpeningLead {
    float reachMetres = 0;   ///< along the line from the opening's edge, the farthest she is led from
    float beforeMetres = 0;  ///< out from the line, the farthest she is led from
    float slantAway = 0;     ///< sine of how far aside of square, away from the opening, she may head
};

/// Where she stands by such a line, and the way along it to the opening.
struct BesideOpening {
    float besideMetres = 0;  ///< along the line from the opening's nearer edge; none or less, she is before it
    float outMetres = 0;     ///< out from the line to her middle, on the side she is led on
    Vec3 towardsOpening;     ///< level, one long
};

/// The way along the line to the opening for one heading `heading` (level, one long) into it, if she is led.
std::optional<Vec3> LedAlongToOpening(const OpeningLead& lead, const BesideOpening& at, Vec3 heading);

}  // namespace mirelo
