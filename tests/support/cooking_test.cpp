/*
 * Enters the real world, then swaps a test scene in behind the first recipe so that a run plays
 * steps the test built.
 */
#include "support/cooking_test.h"

#include "content/kitchen/kitchen.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/run/recipe_root.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

// The world has to be entered first, since the cookbook is reached through the running game.
void CookingTest::SetUp() {
    EnterWorld();
    book = MireloGlobal::food()->cookBook;
    manager = book->recipeManager;
}

void CookingTest::Cook(std::function<void(SceneObject&)> build) {
    // `build` is captured by copy because the scene keeps it beyond this call.
    Use<Scenes>().Define("Test Recipe", {[build](Scene& scene) {
                             SceneObject& root = PlaceOnCounter(scene.Add("Recipe"));
                             root.Add<RecipeRoot>();
                             build(root);
                         }});
    // Must precede StartRecipe, which would otherwise open the shipped scene.
    manager->recipes[0].sceneName = "Test Recipe";
    ASSERT_TRUE(manager->StartRecipe(Dish()));
    RunFrames(5);
}

FoodStep& CookingTest::WaterStep(SceneObject& root, float amount, std::vector<Ref<FoodStep>> after) {
    FoodStep& step = AddStep(root, "Step", root, std::move(after));
    step.delayFinish = 0;
    AddHint(step, Ingredients::Water, amount);
    return step;
}

}  // namespace mirelo
