#pragma once

#include "engine/scene/scene_object.h"

namespace mirelo {

class CC_Main;
class CharCreatorMain;
class ClothesManager;
class ColorManager;

/// Lets a person made by `AddHuman` wear items, shaped by the root's `BlendShapeSync` if it has one by its first
/// garment. The player starts in the default outfit.
ClothesManager& AddClothes(SceneObject& humanRoot, bool isPreview);

/// The HSV picker and the choice of a colouring under `parent`; the palette, gradient and pattern editors at the top of
/// its scene, since they also open outside the creator. All cover the right of the screen. Fills the hub's
/// `colorPicker` and presets, and the host.
void AddColorEditors(SceneObject& parent, CharCreatorMain& hub, ColorManager& host);

/// Fills the creator's clothes page, and adds the hub's clothes panel and the clothes saver. It needs the editors, and
/// the front end's `oldMain` and `playerPreview`.
void AddClothesTab(SceneObject& page, CC_Main& main);

}  // namespace mirelo
