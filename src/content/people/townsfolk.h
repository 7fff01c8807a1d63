#pragma once

#include <string>
#include <vector>

namespace mirelo {

struct World;

/// The places, villagers and strollers of assets/people/townsfolk.lua. It comes after the talk panel and the player.
void AddTownsfolk(World& world);
/// The models of those people.
std::vector<std::string> TownsfolkModels();

/// The café's counter and the notices of its sales. It comes after the kitchen, the house and the HUD.
void AddCustomers(World& world);

/// The quests' triggers. It comes after everything whose events they listen to.
void AddQuests(World& world);

}  // namespace mirelo
