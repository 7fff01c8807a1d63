#pragma once

#include "engine/math/math.h"

namespace mirelo {

/// No saved player or animal stands farther than this from the world's middle: a place beyond it is damage.
inline constexpr float kFarthestPlaceMetres = 2000;

/// False for places beyond the limit and for non-finite ones.
inline bool IsInsideWorld(Vec3 place) {
    return Length(place) < kFarthestPlaceMetres;
}

}  // namespace mirelo
