#pragma once

#include <vector>

#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/run/recipe_manager.h"

// The recipes of assets/cooking/recipes.lua.
namespace mirelo {

/// Once for a game: fills `ScriptableRecipes` and defines each recipe's scene.
void DefineRecipes();
/// The cookbook of a new game.
std::vector<BookRecipe> NewBookEntries();
std::vector<RecipeManager::RecipeTracker> RecipeTrackers();

}  // namespace mirelo
