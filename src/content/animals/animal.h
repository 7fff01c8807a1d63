#pragma once

#include "game/animals/kitty_ai.h"

namespace mirelo {

class Data;
class Renderer;

/// Makes `root` a whole animal from a row like those of assets/animals/village.lua, and returns its hub. `player` is
/// who it looks at.
kitty_AI& AddAnimal(SceneObject& root, const Data& row, char_controller& player);
/// The model that such a row names.
std::string ModelOf(const Data& row);
/// Gives a model's renderer the skin of images/skins/ that `picture` names, if it names one.
void AddSkin(Renderer& renderer, const Data& picture);

}  // namespace mirelo
