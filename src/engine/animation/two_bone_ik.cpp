/*
 * Bends a two-bone limb towards a target by the law of cosines, after stretching both bones alike
 * where the target lies too far.
 */
#include "engine/animation/two_bone_ik.h"

#include <algorithm>
#include <cmath>

namespace mirelo {

TwoBoneOutput SolveTwoBone(const TwoBoneInput& limb) {
    float upper = Distance(limb.root, limb.middle);
    float lower = Distance(limb.middle, limb.end);
    const Vec3 line = Normalized(limb.target - limb.root);
    if (upper <= 0 || lower <= 0 || line == Vec3()) return {limb.middle, limb.end};

    const float wanted = Distance(limb.root, limb.target);
    const float stretch = Clamp(wanted / ((upper + lower) * limb.straightest), 1, limb.maxStretch);
    upper *= stretch;
    lower *= stretch;
    const float span = Clamp(wanted, std::abs(upper - lower), upper + lower);
    // Bones of 3 and 4 with a span of 5 give 1.8 along the line and 2.4 out from it.
    const float along = (span * span + upper * upper - lower * lower) / (2 * span);
    const float out = std::sqrt(std::max(0.0f, upper * upper - along * along));

    Vec3 bend = Normalized(ProjectOnPlane(limb.bend, line));
    // A bend along the line leaves no sideways part, so another perpendicular stands in.
    if (bend == Vec3()) bend = LookRotation(line) * kUp;
    return {limb.root + line * along + bend * out, limb.root + line * span, stretch};
}

}  // namespace mirelo
