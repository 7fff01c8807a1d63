#pragma once

namespace mirelo {

struct World;

/// The places, villagers and strollers of assets/people/townsfolk.lua. It comes after the talk panel and the player.
void AddTownsfolk(World& world);

/// The quests' triggers. It comes after everything whose events they listen to.
void AddQuests(World& world);

}  // namespace mirelo
