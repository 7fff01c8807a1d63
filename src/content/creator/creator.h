#pragma once

namespace mirelo {

class CharCreatorMain;
struct World;

/// The "Character Creator" with its preview, and the player's face, shape and clothes. It needs the pause menu's
/// savers.
void AddCreator(World& world);
/// Makes the plain panels the creator's front end, in place of the tabs.
void UseCreatorPanels(CharCreatorMain& hub);
/// The "Opening" of a new game. It needs the creator and the townsfolk.
void AddOpening(World& world);

}  // namespace mirelo
