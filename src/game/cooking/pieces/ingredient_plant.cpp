/*
 * Takes fruit from the manager once, on the first frame, and holds it still at the spawn points.
 * Each use then bursts those same pieces off and sends them to the user. A piece and its spawn
 * point share an index, so the two lists must stay in step.
 */
#include "game/cooking/pieces/ingredient_plant.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/pieces/ingredient_object.h"

namespace mirelo {
namespace {

constexpr float kBurstSpeed = 3;
constexpr float kUpwardBias = 3;

}  // namespace

void IngredientPlant::OnFirstFrame() {
    UseObject::OnFirstFrame();
    if (!manager) manager = FindComponent<IngredientManager>();
    // The shorter of the two limits wins: a stock of 5 with 3 points grows 3 pieces.
    for (int index = 0; index < std::min<int>(stock, spawnPoints.size()); ++index) {
        IngredientObject* piece = manager->SpawnIngredient(ingredient);
        if (!piece) return;
        piece->Owner().SetPose(spawnPoints[index]->Position(), spawnPoints[index]->Rotation());
        piece->Owner().SetLocalScale(piece->scale * scaleMultiplier);
        piece->rb->isKinematic = true;
        piece->Owner().SetActive(true);
        spawnObjects.emplace_back(piece);
    }
}

void IngredientPlant::Use(SceneObject& user) {
    for (std::size_t index = 0; index < spawnObjects.size(); ++index) {
        IngredientObject& piece = *spawnObjects[index];
        // One that was gathered lies hidden wherever the player stood, perhaps across the village.
        if (!piece.Owner().ActiveSelf()) piece.Owner().SetPosition(spawnPoints[index]->Position());
        // The piece was held still while it hung, so it must be released before it can fly.
        piece.rb->isKinematic = false;
        // The upward 3 outweighs a random direction of length one, so the burst leans at most
        // about 19 degrees from straight up. Normalizing gives each piece the same speed.
        piece.rb->velocity = Normalized(kUp * kUpwardBias + Rng().OnSphere()) * kBurstSpeed;
        piece.spawnerPlant = this;
        piece.WildSpawn(user);
    }
    OnUse.Raise(user);
}

}  // namespace mirelo
