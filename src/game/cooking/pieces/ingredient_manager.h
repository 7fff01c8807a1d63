#pragma once

#include "game/cooking/pieces/ingredient_stock.h"

namespace mirelo {

/// Pools the pieces that plants and animals drop in the world, and counts those that the player gathers.
class IngredientManager : public Component {
public:
    /// A piece for the caller to place and show, as with `WildSpawn`. Null for a kind that has no pieces.
    IngredientObject* SpawnIngredient(Ingredients ingredient);
    /// Counts a piece and hides it.
    void AddIngredient(Ingredients add, SceneObject& obj);
    void ResetIngredients();
    void HideUsed();
    void FreezeIngredients();
    void StartStock() { ingredientStock = BlankStock(); }

    void OnFirstFrame() override;

    std::vector<Ref<IngredientObject>> ingredientObjects;  ///< those below it when the world began
    std::vector<IngredientStock> ingredientStock;
};

}  // namespace mirelo
