#pragma once

namespace mirelo {

class BlendShapeSync;
class CharCreatorMain;
class SaveClothes;
class SaveFaceSkin;
class SceneObject;
struct World;

/// The "Character Creator" with its preview, and the player's face, shape and clothes. It needs the pause menu's
/// savers.
void AddCreator(World& world);
/// Makes the plain panels the creator's front end, in place of the tabs.
void UseCreatorPanels(CharCreatorMain& hub);
/// The "Opening" of a new game. It needs the creator and the townsfolk.
void AddOpening(World& world);

/// Makes a bare person one that a saved game's records can shape, paint and dress as the player, outside the world.
/// The savers are off: they only read.
struct SavedLook {
    BlendShapeSync& shape;
    SaveFaceSkin& face;
    SaveClothes& clothes;
};
SavedLook AddSavedLook(SceneObject& person);

}  // namespace mirelo
