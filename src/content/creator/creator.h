#pragma once

namespace mirelo {

struct World;

/// The "Character Creator" with its preview, and the player's face, shape and clothes. It needs the pause menu's
/// savers.
void AddCreator(World& world);
/// The "Opening" of a new game. It needs the creator and the townsfolk.
void AddOpening(World& world);

}  // namespace mirelo
