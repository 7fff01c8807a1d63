#pragma once

namespace mirelo {

struct World;

/// "House": the café as the player's home, with its cut-away and the three areas of furniture below "Furniture".
void AddHouse(World& world);

}  // namespace mirelo
