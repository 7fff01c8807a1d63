#pragma once

#include <string>
#include <vector>

namespace mirelo {

struct World;

/// The animals of assets/animals/village.lua, their manager, and their places at the café. It needs the player and the
/// house.
void AddAnimals(World& world);
/// The models of those animals.
std::vector<std::string> AnimalModels();

}  // namespace mirelo
