#pragma once

#include "content/world/village.h"
#include "engine/script/data.h"

namespace mirelo {

inline constexpr const char* kTerrainName = "island";

Data VillageData();
/// From `x`, `z` and, where given, `y`, `yaw` and `size`.
Spot ReadSpot(const Data& entry);
/// Of a thing: its own name, or else its model's.
std::string NameOf(const Data& entry);

}  // namespace mirelo
