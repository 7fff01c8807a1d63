/*
 * Turns the rows of the recipe data into recipes, their scenes, the cookbook's entries and the
 * trackers. `DefineRecipes` has to run first: the other two look each row's recipe up by name in
 * `ScriptableRecipes` and keep pointers into it. Entries and trackers come out in the order of the
 * rows.
 */
#include "content/recipes/recipe_list.h"

#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/recipes/recipe_scenes.h"
#include "content/recipes/stations.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/cooking/run/recipe_root.h"
#include "game/layers.h"

namespace mirelo {
namespace {

const Vec3 kDishSize{0.2f, 0.04f, 0.2f};

std::vector<Data> Rows() {
    return Data::Load("cooking/recipes.lua").Items();
}

// Scenes are defined and tracked under this one name, so both must get it here: "Cookie" gives
// "Cookie Recipe".
std::string SceneName(const Recipe& recipe) {
    return recipe.name + " Recipe";
}

// The object's own name picks its model and decoration, so one builder serves all dishes.
void BuildDish(SceneObject& dish) {
    AddModel(dish, "food/" + dish.name);
    ShowDecoration(dish, dish.name);
    dish.tag = tag::kFood;
    dish.layer = layer::kProp;
    auto& box = dish.Add<BoxCollider>();
    box.size = kDishSize;
    // Raised by half its height, 0.02, so that the box's underside lies at the dish's origin.
    box.center.y = kDishSize.y / 2;
    MakeCarryable(dish);
    dish.Require<Rigidbody>().constraints = freeze::kRotation;
}

// The type's place in the list is cast to `FoodType`, so the list must keep the enum's order.
Recipe ReadRecipe(const Data& row) {
    Recipe recipe{.name = row["name"].Text(),
                  .foodType = static_cast<FoodType>(row["type"].OneOf({"Sweet", "Savory", "Fancy"})),
                  .price = row["price"].Int(),
                  .sprite = "food/" + row["dish"].Text(),
                  .finishedPrefab = {row["dish"].Text(), BuildDish}};
    for (const Data& name : row["ingredients"].Items()) recipe.ingredients.push_back(ReadIngredient(name));
    return recipe;
}

}  // namespace

void DefineRecipes() {
    for (const Data& row : Rows()) {
        const Recipe& recipe = Use<ScriptableRecipes>().recipes.emplace_back(ReadRecipe(row));
        const RecipeBuilder build = RecipeScene(recipe.name);
        // A null builder must stop here, as the scene calls it unchecked.
        if (!build) row.Fail("no scene is listed under this name");
        // Captures the function pointer by value, so building the scene later needs neither
        // `recipe` nor `row`.
        Use<Scenes>().Define(SceneName(recipe), {[build](Scene& scene) {
                                 SceneObject& root = PlaceOnCounter(scene.Add("Recipe"));
                                 root.Add<RecipeRoot>();
                                 build(root);
                             }});
    }
}

std::vector<BookRecipe> NewBookEntries() {
    std::vector<BookRecipe> entries;
    for (const Data& row : Rows()) {
        const Recipe* recipe = Use<ScriptableRecipes>().Find(row["name"].Text());
        // A row that doesn't give `known` starts locked.
        entries.push_back({.name = recipe->name, .recipe = recipe, .unlocked = row["known"].Bool(false)});
    }
    return entries;
}

std::vector<RecipeManager::RecipeTracker> RecipeTrackers() {
    std::vector<RecipeManager::RecipeTracker> trackers;
    for (const Data& row : Rows()) {
        const Recipe* recipe = Use<ScriptableRecipes>().Find(row["name"].Text());
        // Filled by position, so the values must follow the order of the tracker's fields.
        trackers.push_back({recipe->name, recipe, SceneName(*recipe), row["time"].Vector2(), row["points"].Vector2()});
    }
    return trackers;
}

}  // namespace mirelo
