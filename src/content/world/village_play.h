#pragma once

namespace mirelo {

struct World;

/// What the player can do with the village itself: seats on the benches, the café's door, things to carry, and the
/// automatic camera's zones.
void AddVillagePlay(World& world);

}  // namespace mirelo
