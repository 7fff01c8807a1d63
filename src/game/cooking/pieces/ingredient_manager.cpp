/*
 * Looks after two groups of pieces. Those found below it on the first frame go into
 * ingredientObjects and are reset, hidden and frozen together. Those that SpawnIngredient makes
 * live in the pool of their stock entry and carry a manager reference, which keeps them out of the
 * first group.
 */
#include "game/cooking/pieces/ingredient_manager.h"

#include "engine/physics/rigidbody.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/layers.h"

namespace mirelo {

void IngredientManager::OnFirstFrame() {
    for (IngredientObject* piece : Owner().GetAllInChildren<IngredientObject>(Inactive::Include)) {
        if (piece->manager) continue;  // pooled, for a plant that woke earlier
        // Freezing uses the rb that Initialize finds, so inactive pieces need this call too.
        piece->Initialize();
        ingredientObjects.emplace_back(piece);
    }
    FreezeIngredients();
}

IngredientObject* IngredientManager::SpawnIngredient(Ingredients ingredient) {
    IngredientStock* entry = FindStock(ingredientStock, ingredient);
    if (!entry) return nullptr;
    // A free piece is reused before the template is looked at, so a kind without a template can
    // still supply pieces already pooled.
    if (IngredientObject* piece = entry->FreePiece()) return piece;
    if (!entry->pieceTemplate) return nullptr;

    SceneObject& object = entry->pieceTemplate.Instantiate(&Owner());
    object.SetLayerRecursively(layer::kPooledIngredient);
    auto& piece = object.Require<IngredientObject>();
    piece.Initialize();
    piece.manager = this;
    return entry->pool.emplace_back(piece);
}

void IngredientManager::AddIngredient(Ingredients add, SceneObject& obj) {
    // A kind without a stock entry is not counted, and its object stays visible.
    for (IngredientStock& entry : ingredientStock) {
        if (entry.ingredient != add) continue;
        ++entry.stock;
        obj.SetActive(false);
        entry.OnWorldCollect.Raise();
    }
}

void IngredientManager::ResetIngredients() {
    // This also undoes FreezeIngredients, since a reset turns isKinematic off.
    for (IngredientObject* piece : ingredientObjects) piece->ResetIngredient();
}

void IngredientManager::HideUsed() {
    for (IngredientObject* piece : ingredientObjects)
        if (piece->collected) piece->Owner().SetActive(false);
}

void IngredientManager::FreezeIngredients() {
    for (IngredientObject* piece : ingredientObjects) piece->rb->isKinematic = true;
}

}  // namespace mirelo
