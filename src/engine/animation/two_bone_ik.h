#pragma once

#include "engine/math/math.h"

namespace mirelo {

/// A limb and where it should reach. All in one space, usually the world's.
struct TwoBoneInput {
    Vec3 root;    // shoulder or hip
    Vec3 middle;  // elbow or knee
    Vec3 end;
    Vec3 target;
    /// The direction in which the middle joint should stick out.
    Vec3 bend;
    /// How many times its length the limb may stretch to get there.
    float maxStretch = 1;
    /// It starts to stretch at this share of its length, which leaves the middle joint bent.
    float straightest = 1;
};

struct TwoBoneOutput {
    Vec3 middle;
    /// The target, or the nearest point to it that the limb can reach.
    Vec3 end;
    /// How many times their length the bones now are.
    float stretch = 1;
};

TwoBoneOutput SolveTwoBone(const TwoBoneInput& limb);

}  // namespace mirelo
