#include "game/people/npcs/walking.h"

#include "engine/animation/animator.h"

namespace mirelo {

float PathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> MidpointOfLongPath(const std::vector<Vec3>& corners) {
    if (corners.size() <= 2 || PathLength(corners) <= kLongestPathMetres) return std::nullopt;
    return corners[corners.size() / 2];
}

bool IsNearMidpoint(float remainingMetres) {
    return remainingMetres > 1 && remainingMetres < 10;
}

void StopMovementAnimation(Animator& animator) {
    animator.SetBool("Movement", false);
    animator.SetFloat("Vertical", 0);
    animator.SetFloat("Horizontal", 0);
}

}  // namespace mirelo
