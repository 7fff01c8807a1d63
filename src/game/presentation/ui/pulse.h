#pragma once

#include <cmath>

#include "engine/math/math.h"

namespace mirelo {

/// How far a selected control swells and shrinks, once a second, as a share of its size.
inline constexpr float kPulseDepth = 0.1f;

/// A pulsing control's scale `seconds` into its pulse.
inline float PulseScale(float seconds, float depth = kPulseDepth) {
    return 1 + depth * std::sin(2 * kPi * seconds);
}

}  // namespace mirelo
