#include "content/kitchen/practice.h"

#include "content/characters/player_effects.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/kitchen/screens.h"
#include "content/things/fixtures.h"
#include "content/world/world_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "game/cooking/food_game_ui.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/food_trigger.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/practice_offer.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/player/char_controller.h"
#include "game/player/parts/target_marker.h"
#include "game/player/tiny_player.h"
#include "game/player/use_object.h"

namespace mirelo {
namespace {

// A full-size plate would be wider than the shrunken player is tall, and hide the counter from the camera.
constexpr float kDishScale = 0.45f;
// In the counter's tenths of a metre. The bowl stands back from the row of pieces, so that she can walk along the row
// and straight at any piece from her side of the counter.
const Vec3 kBowlPlace{-3.5f, 0, -2.2f};
constexpr float kBowlRadius = 0.95f;
constexpr float kBowlFloor = 0.2f;  // where what lands in it rests
constexpr float kBowlRim = 0.7f;    // above a step, so that she cannot walk up into it

bool HandsFull() {
    return MireloGlobal::player()->m_Holding;
}

void AddArrow(SceneObject& object, Sprite icon, std::function<bool()> relevant) {
    auto& marker = object.AddChild("Arrow").Add<TargetMarker>();
    marker.worldOffset = kUp * 0.6f * kKitchenScale;
    marker.icon = std::move(icon);
    marker.relevant = std::move(relevant);
}

FoodTrigger& AddGoal(SceneObject& table, const char* name, Vec3 place, float width, FoodManager& food) {
    SceneObject& object = table.AddChild(name, place);
    AddTriggerBox(object, {width, kCatchHeight, width});
    auto& trigger = object.Add<FoodTrigger>();
    trigger.manager = food;
    return trigger;
}

void AddIngredientsAndBowl(SceneObject& table, const Recipe& recipe, FoodManager& food) {
    for (std::size_t index = 0; index < recipe.ingredients.size(); ++index) {
        IngredientObject& piece = AddPiece(table, recipe.ingredients[index], {-7.5f + 2.0f * index, 0, 2.6f});
        AddArrow(piece.Owner(), IngredientIcon(piece.ingredient),
                 [&piece] { return !piece.collected && !HandsFull(); });
    }
    SceneObject& bowl = AddGoal(table, "Practice Bowl", kBowlPlace, 1.6f, food).Owner();
    AddArrow(bowl, "icons/throw", [&food] { return food.playingGame && HandsFull(); });
    SceneObject& model = SpawnModel(table, "kitchen/practice_bowl", kBowlPlace);
    AddDrum(model, kBowlRadius, kBowlFloor);
    SceneObject& wall = model.AddChild("Wall");
    wall.layer = model.layer;
    auto& hollow = wall.Add<MeshCollider>();
    hollow.mesh = DrumHull(kBowlRadius, kBowlRim);
}

void AddServing(SceneObject& table, FoodManager& food) {
    food.foodSpawn = table.AddChild("Dish Spawn", {1, 0.1f, 1.5f});
    food.dishScale = kDishScale;
    AddArrow(*food.foodSpawn, "icons/hand", [&food] {
        const SceneObject* dish = food.playingGame ? nullptr : food.spawnedFood.Get();
        return dish && !HandsFull() && Distance(dish->Position(), food.foodSpawn->Position()) < kKitchenScale;
    });
    FoodTrigger& finish = AddGoal(table, "Practice Finish", {-10.5f, 0, -0.8f}, 4.4f, food);
    finish.finishTrigger = true;
    AddArrow(finish.Owner(), "icons/throw", HandsFull);
    food.finishArrow = finish.Owner();

    SceneObject& puff = table.AddChild("Dish Puff");
    BuildPuff(puff);
    puff.SetLocalScale(1 / kKitchenScale);
    for (ParticleSystem* system : puff.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->playOnEnable = false;
        food.poofParticles.emplace_back(system);
    }
}

}  // namespace

void AddPractice(World& world, SceneObject& counter, FoodManager& food) {
    const Recipe& recipe = food.recipeFile->recipes.front();
    SceneObject& table = PlaceOnCounter(food.ingredientManager->Owner().AddChild("Practice"));
    table.SetActive(false);
    AddRailings(table);
    AddIngredientsAndBowl(table, recipe, food);
    AddServing(table, food);
    food.gameUI = AddChecklist(food.Owner());

    SceneObject& clock = world.scene.Require("Clock Corner");
    UseObject& use = AddUsable(counter.AddChild("Practice Start", {-3.5f, -4, -5}), "Practice", {12, 6, 4});
    use.NPCUseable = use.lockOnUse = false;
    use.OnUse.Wire(food, [&] {
        food.finishArrow->SetActive(false);
        table.SetActive(true);
        clock.SetActive(false);
        StopClock(true);
        food.StartRecipe(recipe);
    });
    auto& offer = use.Owner().Add<PracticeOffer>();
    offer.book = food.cookBook;
    offer.use = use;
    food.tiny->OnResized.Wire(table, [&](bool small) {
        if (small) return;
        table.SetActive(false);
        clock.SetActive(true);
        StopClock(false);
    });
}

}  // namespace mirelo
