#include "content/kitchen/practice.h"

#include <algorithm>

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
#include "game/cooking/run/offscreen_indicator.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/player/char_controller.h"
#include "game/player/parts/target_marker.h"
#include "game/player/tiny_player.h"
#include "game/player/use_object.h"

namespace mirelo {
namespace {

// A full-size plate would be wider than the shrunken player is tall, and hide the counter from the camera.
constexpr float kDishScale = 0.45f;
constexpr float kBowlRadius = 0.95f;
constexpr float kBowlFloor = 0.2f;  // where what lands in it rests
constexpr float kBowlRim = 0.7f;    // above a step, so that she cannot walk up into it

bool HandsFull() {
    return MireloGlobal::player()->m_Holding;
}

TargetMarker& AddArrow(SceneObject& object, Sprite icon, std::function<bool()> relevant) {
    auto& marker = object.AddChild("Arrow").Add<TargetMarker>();
    marker.worldOffset = kUp * 0.6f * kKitchenScale;
    marker.icon = std::move(icon);
    marker.relevant = std::move(relevant);
    return marker;
}

FoodTrigger& AddGoal(SceneObject& table, const char* name, Vec3 place, float width, FoodManager& food) {
    SceneObject& object = table.AddChild(name, place);
    AddTriggerBox(object, {width, kCatchHeight, width});
    auto& trigger = object.Add<FoodTrigger>();
    trigger.manager = food;
    return trigger;
}

// As a recipe from the book lays them out: each piece on the pantry's cloth where the pantry keeps its kind, and the
// rest on the spots left over.
std::vector<Vec3> PantryPlaces(const std::vector<Ingredients>& pieces) {
    std::vector<Data> spots = IngredientData()["pantry"].Items();
    std::vector<Vec3> places(pieces.size());
    std::vector<bool> placed(pieces.size());
    for (const bool sameKind : {true, false})
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            if (placed[index]) continue;
            const auto spot = std::ranges::find_if(
                spots, [&](const Data& row) { return !sameKind || ReadIngredient(row[0]) == pieces[index]; });
            if (spot == spots.end()) continue;
            places[index] = PantryPlace(*spot);
            placed[index] = true;
            spots.erase(spot);
        }
    return places;
}

void AddIngredientsAndBowl(SceneObject& table, const Recipe& recipe, FoodManager& food) {
    const std::vector<Vec3> places = PantryPlaces(recipe.ingredients);
    for (std::size_t index = 0; index < recipe.ingredients.size(); ++index) {
        IngredientObject& piece = AddPiece(table, recipe.ingredients[index], places[index]);
        TargetMarker& marker = AddArrow(piece.Owner(), IngredientIcon(piece.ingredient),
                                        [&piece] { return !piece.collected && !HandsFull(); });
        // Over the top of it, as in a recipe from the book: over a short egg, as high as over the bag of flour, it
        // would seem to mark the bag beside it.
        marker.worldOffset = piece.TopOffset();
        marker.LayOutWithOthers();
    }
    SceneObject& bowl = AddGoal(table, "Practice Bowl", kClothPlace, 1.6f, food).Owner();
    AddArrow(bowl, "icons/throw", [&food] { return food.playingGame && HandsFull(); });
    SceneObject& model = SpawnModel(table, "kitchen/practice_bowl", kClothPlace);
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
    // The pantry's cloth, bare by the time the dish is made.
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
    // The pantry lies below the checklist's corner as the camera first looks at it: the pieces' bubbles stand clear.
    if (auto* bubbles = world.scene.Root().GetInChildren<OffScreenIndicator>(Inactive::Include))
        bubbles->keepClearOf.emplace_back(kit::Box(*food.gameUI->Owner().Find("Checklist Panel")));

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
        // The dish she delivered goes with the rest of the practice, rather than stand on the pantry's cloth in the
        // way of the next cook.
        if (food.previousFood) Destroy(*food.previousFood);
        table.SetActive(false);
        clock.SetActive(true);
        StopClock(false);
    });
}

}  // namespace mirelo
