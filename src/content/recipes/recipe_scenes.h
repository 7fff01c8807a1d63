#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace mirelo {

/// Adds a recipe's vessels and steps below its root, which lies on the counter.
using RecipeBuilder = void (*)(SceneObject& root);

/// Null for a name that has none.
RecipeBuilder RecipeScene(std::string_view recipeName);

}  // namespace mirelo
