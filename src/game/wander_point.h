#pragma once

#include <functional>
#include <optional>

#include "engine/math/math.h"

namespace mirelo {

class NavAgent;

/// Someone idling takes the first of a few points offered that stands clear of everybody else, so that nobody strolls
/// onto somebody; in a crowd, the roomiest. Nothing when not one point was offered.
std::optional<Vec3> ClearWanderPoint(const NavAgent& agent, const std::function<std::optional<Vec3>()>& offer);

}  // namespace mirelo
