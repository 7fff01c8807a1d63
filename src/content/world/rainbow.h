#pragma once

namespace mirelo {

struct World;

/// A rainbow in the fountain's spray, by day. Like any other, it is gone when one gets there.
void AddRainbow(World& world);

}  // namespace mirelo
