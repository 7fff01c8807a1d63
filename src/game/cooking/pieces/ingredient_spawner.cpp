/*
 * Supplies pieces for cooking from a pool for each kind, hiding and reusing them instead of
 * destroying them. CheckPool finds or makes a piece, and SpawnObject clears its old state and
 * places it. CheckRange replaces pieces that have strayed, using InPlay to find those now visible.
 */
#include "game/cooking/pieces/ingredient_spawner.h"

#include "engine/physics/rigidbody.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/player/char_controller.h"

namespace mirelo {

IngredientObject* IngredientSpawner::CheckPool(Ingredients ingredient) {
    IngredientStock* entry = GetIngredient(ingredient);
    // Null comes back for a kind without an entry, and further down for one with neither a free
    // piece nor a template. SpawnObject passes that null on to its caller.
    if (!entry) return nullptr;
    IngredientObject* piece = entry->FreePiece();
    if (!piece && entry->pieceTemplate)
        piece =
            entry->pool.emplace_back(entry->pieceTemplate.Instantiate(Owner().Parent()).Require<IngredientObject>());
    // SpawnObject uses rb straight away, and a piece that has never been active may not have
    // looked it up yet. Repeating the call is harmless.
    if (piece) piece->Initialize();
    return piece;
}

IngredientObject* IngredientSpawner::SpawnObject(Ingredients ingredient, Vec3 pos, Quat rot) {
    IngredientObject* piece = CheckPool(ingredient);
    if (!piece) return nullptr;
    // A countdown left from earlier use would otherwise hide the piece again once its time was up.
    piece->cookingCollect = piece->collected = false;
    // It falls from where it is put, though it was held still where it last came to rest.
    piece->rb->isKinematic = false;
    // A reused piece would otherwise carry on at the speed it had when it was hidden.
    piece->rb->velocity = {};
    piece->Owner().SetPose(pos, rot);
    piece->Owner().SetActive(true);
    piece->Owner().SetParent(&Owner());
    return piece;
}

IngredientObject* IngredientSpawner::SpawnObject(Ingredients ingredient, Vec3 pos, Vec3 euler) {
    return SpawnObject(ingredient, pos, Euler(euler));
}

IngredientObject* IngredientSpawner::SpawnObject(Ingredients ingredient, const SceneObject& target) {
    return SpawnObject(ingredient, target.Position(), target.Rotation());
}

void IngredientSpawner::AddToPool(Ingredients ing, SceneObject& obj) {
    // An object whose kind has no entry is neither pooled nor given a new parent.
    for (IngredientStock& entry : ingredientStock) {
        if (entry.ingredient != ing) continue;
        entry.pool.emplace_back(obj.Require<IngredientObject>());
        obj.SetParent(&Owner());
    }
}

void IngredientSpawner::CheckRange(Ingredients ing, Vec3 spawnPos, Vec3 spawnEuler) {
    // InPlay returns a list of its own, so SpawnObject can add to the pool without upsetting this
    // loop, and replacements are not checked in the same pass.
    for (IngredientObject* piece : InPlay(ing)) {
        // Left alone are pieces on a recipe's countdown, those kept from despawning and those
        // carried below a player.
        const bool inUse =
            piece->cookingCollect || piece->stopDespawn || piece->Owner().GetInParents<char_controller>();
        // A piece exactly at the limit stays: with a despawnDistance of 4, one at 4 is kept and
        // one at 5 is replaced.
        if (inUse || Distance(piece->Owner().Position(), spawnPos) <= despawnDistance) continue;
        piece->Owner().SetActive(false);
        SpawnObject(ing, spawnPos, spawnEuler);
    }
}

std::vector<IngredientObject*> IngredientSpawner::InPlay(Ingredients ingredient) const {
    std::vector<IngredientObject*> pieces;
    // Empty references are skipped, and a piece under a hidden parent does not count even if it is
    // active itself.
    for (const IngredientStock& entry : ingredientStock)
        for (IngredientObject* piece : entry.pool)
            if (entry.ingredient == ingredient && piece && piece->Owner().ActiveInHierarchy()) pieces.push_back(piece);
    return pieces;
}

int IngredientSpawner::GetActive(Ingredients ingredient) const {
    return static_cast<int>(InPlay(ingredient).size());
}

std::vector<Ref<IngredientObject>> IngredientSpawner::GetPool(Ingredients ingredient) {
    const IngredientStock* entry = GetIngredient(ingredient);
    // The caller gets a copy, so changing it leaves the pool as it was. Unlike InPlay, it includes
    // hidden pieces.
    return entry ? entry->pool : std::vector<Ref<IngredientObject>>{};
}

bool IngredientSpawner::HasTemplate(Ingredients ingredient) {
    const IngredientStock* entry = GetIngredient(ingredient);
    // A kind without an entry gives false, the same answer as an entry without a template.
    return entry && entry->pieceTemplate;
}

bool IngredientSpawner::IsPour(Ingredients ingredient) {
    const IngredientStock* entry = GetIngredient(ingredient);
    return entry && entry->pour;
}

}  // namespace mirelo
