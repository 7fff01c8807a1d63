#pragma once

#include "game/cooking/pieces/ingredient_stock.h"

namespace mirelo {

/// Pools the pieces that stations hand out, and knows each kind's icon.
class IngredientSpawner : public Component {
public:
    /// Null for a kind that has no pieces.
    IngredientObject* SpawnObject(Ingredients ingredient, Vec3 pos, Quat rot);
    IngredientObject* SpawnObject(Ingredients ingredient, Vec3 pos, Vec3 euler);
    IngredientObject* SpawnObject(Ingredients ingredient, const SceneObject& target);
    /// A free or a new piece, not yet placed.
    IngredientObject* CheckPool(Ingredients ingredient);
    void AddToPool(Ingredients ing, SceneObject& obj);
    /// Brings back the pieces that lie further than `despawnDistance` from the spawn point.
    void CheckRange(Ingredients ing, Vec3 spawnPos, Vec3 spawnEuler);

    int GetActive(Ingredients ingredient) const;
    std::vector<Ref<IngredientObject>> GetPool(Ingredients ingredient);
    bool HasTemplate(Ingredients ingredient);
    bool IsPour(Ingredients ingredient);
    IngredientStock* GetIngredient(Ingredients ingredient) { return FindStock(ingredientStock, ingredient); }
    void StartStock() { ingredientStock = BlankStock(); }

    float despawnDistance = 0.5f;
    std::vector<IngredientStock> ingredientStock;

private:
    std::vector<IngredientObject*> InPlay(Ingredients ingredient) const;
};

}  // namespace mirelo
