#pragma once

#include "content/recipes/stations.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/run/recipe_manager.h"
#include "support/game_test.h"

namespace mirelo {

/// Free play in the world, with its kitchen to hand.
class CookingTest : public GameTest {
protected:
    void SetUp() override;

    /// Starts the cookie's run on a scene of the test's own, and runs until its first steps are active.
    void Cook(std::function<void(SceneObject& root)> build);
    /// A step that asks for that much water.
    static FoodStep& WaterStep(SceneObject& root, float amount, std::vector<Ref<FoodStep>> after = {});
    BookRecipe& Entry(int index = 0) const { return book->allRecipes[index]; }
    const Recipe& Dish(int index = 0) const { return *Entry(index).recipe; }

    Ref<FoodCookbook> book;
    Ref<RecipeManager> manager;
};

}  // namespace mirelo
