#include "game/cooking/food_trigger.h"

#include <utility>

#include "engine/physics/collider.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/pieces/ingredient_object.h"

namespace mirelo {

bool FoodTrigger::Catches(const SceneObject& load) const {
    const auto* piece = load.Get<IngredientObject>();
    const auto* dish = load.Get<RecipeObject>();
    return (piece && !piece->collected) || (finishTrigger && dish && !dish->collected);
}

void FoodTrigger::OnTriggerEnter(Collider& other) {
    SceneObject& thing = other.Owner();
    // What the bowl has taken stays in it: offered again, it would tempt her to fish out what already counts.
    if (auto* piece = thing.Get<IngredientObject>(); piece && !std::exchange(piece->collected, true)) {
        piece->canPickUp = false;
        manager->CollectIngredient(piece->ingredient);
    }
    if (auto* dish = thing.Get<RecipeObject>(); finishTrigger && dish && !std::exchange(dish->collected, true))
        manager->CollectRecipeObject(*dish->recipe, thing);
}

}  // namespace mirelo
