/*
 * Finds the RecipeManager on first need, keeps it, and passes on to it the scene's first frame and
 * its steps.
 */
#include "game/cooking/run/recipe_root.h"

#include "engine/scene/scene.h"
#include "game/cooking/run/recipe_manager.h"

namespace mirelo {

RecipeManager& RecipeRoot::Manager() {
    if (!manager) manager = FindComponent<RecipeManager>();
    return *manager;
}

void RecipeRoot::OnFirstFrame() {
    Manager().RecipeLoaded(*this);
}

void RecipeRoot::SetStep(FoodStep& step) {
    Manager().ShowStep(step);
}

}  // namespace mirelo
