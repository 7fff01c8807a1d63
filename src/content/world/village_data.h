#pragma once

#include "content/world/village.h"
#include "engine/script/data.h"

namespace mirelo {

inline constexpr const char* kTerrainName = "island";

Data VillageData();
/// From `x`, `z` and, where given, `y`, `yaw` and `size`.
Spot ReadSpot(const Data& entry);

}  // namespace mirelo
