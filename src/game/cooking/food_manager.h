#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

class AudioSource;
class FoodCookbook;
class FoodGameUI;
class IngredientManager;
class ParticleSystem;
class TinyPlayer;

/// The way to the café's food. It also runs the simplest kind of cooking: put the ingredients in a bowl, then carry
/// the dish that appears to the finish.
class FoodManager : public Component {
public:
    struct IngredientProgress {
        Ingredients ingredient;
        bool collected = false;
    };

    void FireTrigger() { OnFinishRecipe.Raise(); }

    void StartRecipe(const Recipe& recipe);
    void CollectIngredient(Ingredients kind);
    void CollectRecipeObject(const Recipe& recipe, SceneObject& dish);
    /// Gives the player back full size, with or without a dish.
    void Stop();
    /// Backs out of a recipe or of practice, with nothing gained or lost.
    void StopCooking();

    Ref<FoodCookbook> cookBook;
    Ref<ScriptableRecipes> recipeFile;
    Ref<IngredientManager> ingredientManager;
    /// A dish was booked or put on display, or `FireTrigger` was called.
    Event<> OnFinishRecipe;

    Ref<FoodGameUI> gameUI;
    Ref<SceneObject> finishArrow;
    Ref<SceneObject> foodSpawn;
    float dishScale = 1;  ///< of the dish made, so that it suits the shrunken player who carries it
    Ref<TinyPlayer> tiny;
    std::vector<Ref<ParticleSystem>> poofParticles;
    Ref<AudioSource> poofSound;

    const Recipe* currentRecipe = nullptr;
    std::vector<IngredientProgress> currentIngredients;
    bool playingGame = false;
    Ref<SceneObject> spawnedFood;
    Ref<SceneObject> previousFood;

private:
    Routine MakeDish();
    /// Turns the camera to the dish, the way the counter faces, as it was framed when cooking began.
    Routine FrameDish();
};

}  // namespace mirelo
