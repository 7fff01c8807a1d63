#pragma once

#include "game/animals/animal_manager.h"
#include "support/player_test.h"

namespace mirelo {

/// The player on a wide floor, with the game's own animals.
class AnimalTest : public PlayerTest {
protected:
    using Team = kitty_AI::Animal_Team;

    /// `fields` are added to a ginger cat's row of assets/animals/village.lua. It stands still until there is a mesh.
    kitty_AI& NewAnimal(Vec3 position, const std::string& fields = {}, const std::string& name = "Cat");
    /// Registers the animals made so far, with café places along z = 20 and yard places along z = 25.
    AnimalManager& AddManager();
    /// Makes what stands within that distance of the origin walkable.
    void BuildMesh(float metres = 15);
    /// Returns once the animal is in the arms, or overhead.
    void PickUp(kitty_AI& animal);
};

}  // namespace mirelo
