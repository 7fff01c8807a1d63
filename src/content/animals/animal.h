#pragma once

#include "game/animals/kitty_ai.h"

namespace mirelo {

class Data;

/// Makes `root` a whole animal from a row like those of assets/animals/village.lua, and returns its hub. `player` is
/// who it looks at.
kitty_AI& AddAnimal(SceneObject& root, const Data& row, char_controller& player);
/// The model that such a row names.
std::string ModelOf(const Data& row);

}  // namespace mirelo
