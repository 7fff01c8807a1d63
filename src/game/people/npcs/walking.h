#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

// What townsfolk and strollers have in common.
namespace mirelo {

class Animator;
class CapsuleCollider;
class NavAgent;

/// A longer path is walked to its middle corner first.
inline constexpr float kLongestPathMetres = 200;

float PathLength(const std::vector<Vec3>& corners);
/// Nothing for a path that is short enough, or has no corner between its ends.
std::optional<Vec3> MidpointOfLongPath(const std::vector<Vec3>& corners);
/// Whether it is time to head on from the middle corner to the real goal.
bool IsNearMidpoint(float remainingMetres);
void StopMovementAnimation(Animator& animator);

/// Someone squeezing past the player, who gives no way, passes through them instead of shoving them aside, until the
/// two stand apart again.
class SqueezePast : public Component {
public:
    Ref<NavAgent> agent;
    Ref<CapsuleCollider> body;
    Ref<CapsuleCollider> player;

    void OnFrame() override;

private:
    bool Touching() const;

    bool passing = false;
};

}  // namespace mirelo
