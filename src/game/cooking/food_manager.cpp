/*
 * Runs one round of simple cooking, from a chosen recipe to a delivered dish. StartRecipe resets
 * the pieces and lists what is needed, CollectIngredient ticks entries off, and the last one
 * starts MakeDish. CollectRecipeObject then books the dish and ends the round through Stop. The
 * recipe is held by pointer, here and on the dish, so it must outlive both.
 */
#include "game/cooking/food_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/dialogue/alerts.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_game_ui.h"
#include "game/cooking/food_trigger.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/tiny_player.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kHiddenByPuffSeconds = 0.2f;
constexpr float kFramingDegreesPerSecond = 180;
constexpr float kFramedDegrees = 0.5f;

void SetShadows(SceneObject& dish, ShadowCasting shadows) {
    for (MeshRenderer* mesh : dish.GetAllInChildren<MeshRenderer>()) mesh->shadows = shadows;
}

}  // namespace

void FoodManager::StartRecipe(const Recipe& recipe) {
    if (previousFood) previousFood->SetActive(false);
    ingredientManager->ResetIngredients();
    currentRecipe = &recipe;
    currentIngredients.clear();
    // One entry for each piece needed, repeats included: a recipe with two eggs gets two Egg
    // entries, and each egg collected ticks off one.
    for (const Ingredients kind : recipe.ingredients) currentIngredients.push_back({kind});
    tiny->Smol();
    playingGame = true;
    gameUI->StartRecipe(recipe);
    ShowAlert("Put the ingredients in the bowl!");
}

void FoodManager::CollectIngredient(Ingredients kind) {
    const auto wanted = std::ranges::find_if(
        currentIngredients, [kind](const auto& entry) { return entry.ingredient == kind && !entry.collected; });
    // An unwanted or surplus piece ends here. Once all entries are ticked nothing matches any
    // more, so MakeDish starts only once a round.
    if (wanted == currentIngredients.end()) return;
    wanted->collected = true;
    gameUI->Collected(kind);
    if (std::ranges::all_of(currentIngredients, &IngredientProgress::collected)) StartRoutine(MakeDish());
}

Routine FoodManager::MakeDish() {
    spawnedFood = currentRecipe->finishedPrefab.Instantiate(foodSpawn->Position(), {});
    spawnedFood->SetLocalScale(dishScale);
    spawnedFood->Add<RecipeObject>().recipe = currentRecipe;
    // The dish must exist now to give the puffs their mesh shape, but it only casts shadows until
    // the puff has had time to cover it.
    SetShadows(*spawnedFood, ShadowCasting::ShadowsOnly);
    if (poofSound) poofSound->Play();
    for (ParticleSystem* puff : poofParticles) {
        puff->shape.kind = EmitterShape::Kind::Mesh;
        puff->shape.mesh = spawnedFood->GetInChildren<MeshRenderer>();
        puff->Play();
    }
    gameUI->CollectFinished();
    finishArrow->SetActive(true);
    playingGame = false;
    StartRoutine(FrameDish());

    co_await Seconds(kHiddenByPuffSeconds);
    ingredientManager->HideUsed();
    // Stop may have destroyed the dish during the wait, so it is checked again.
    if (spawnedFood) SetShadows(*spawnedFood, ShadowCasting::On);
}

Routine FoodManager::FrameDish() {
    my_Cam& cam = *MireloGlobal::cam();
    const float heading = YawOf(foodSpawn->Forward());
    // Turning ends when the dish is gone, the player is big again or the camera is within half a
    // degree. At 180 degrees a second, a half turn takes about one second.
    while (spawnedFood && MireloGlobal::player()->tiny && std::abs(DeltaAngle(cam.x, heading)) > kFramedDegrees) {
        cam.TurnTowardsYaw(heading, kFramingDegreesPerSecond * Time::Delta(), TurnLog::Cause::Cooking);
        co_await NextFrame();
    }
}

void FoodManager::CollectRecipeObject(const Recipe& recipe, SceneObject& dish) {
    // This must come before Stop, which destroys a spawned dish unless it is also previousFood.
    // The delivered dish then stays until the next StartRecipe hides it.
    previousFood = dish;
    cookBook->AddUngradedFood(recipe);
    Stop();
    OnFinishRecipe.Raise();
}

void FoodManager::Stop() {
    if (char_controller& player = *MireloGlobal::player(); player.holdingOverhead) player.Stop_Overhead();
    if (spawnedFood && spawnedFood != previousFood) Destroy(*spawnedFood);
    playingGame = false;
    gameUI->Owner().SetActive(false);
    tiny->Big();
}

void FoodManager::StopCooking() {
    // A game run by the RecipeManager takes precedence and is left through its own exit, without
    // calling Stop here.
    if (RecipeManager* recipes = cookBook->recipeManager; recipes && recipes->playingGame) return recipes->ExitRecipe();
    if (playingGame) Stop();
}

}  // namespace mirelo
