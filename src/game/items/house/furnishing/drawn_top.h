#pragma once

#include <optional>

#include "engine/math/math.h"

namespace mirelo {

class MeshRenderer;

/// The height of the first surface that `drawn` shows straight below `from`, within `metres`: a cushion's or a table's
/// top rather than the box round the piece. Nothing where it draws nothing below, as beside a stool's round cushion.
std::optional<float> DrawnTopBelow(const MeshRenderer& drawn, Vec3 from, float metres);

}  // namespace mirelo
