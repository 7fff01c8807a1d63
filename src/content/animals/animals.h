#pragma once

namespace mirelo {

struct World;

/// The animals of assets/animals/village.lua, their manager, and their places at the café. It needs the player and the
/// house.
void AddAnimals(World& world);

}  // namespace mirelo
