/*
 * Makes ingredients fall out of an animal when the joints of its puppet are pulled hard. Restock
 * fills the entries by chance, Jiggle compares each joint's force with a threshold, and Drop
 * spawns a piece, takes it off the stock and hands it a callback through which Refill can put it
 * back. With alwaysRun set, OnFrame calls Jiggle itself; otherwise the calls come from elsewhere,
 * such as GrabKitty while the arms are steered.
 */
#include "game/animals/care/animal_ingredients.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "game/animals/kitty_ai.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/player/char_controller.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

/// A joint that pulls harder than this, in newtons, is caught on something, not shaken.
constexpr float kSnaggedForce = 10000;
constexpr int kBlankMax = 20;

}  // namespace

void AnimalIngredients::OnFirstFrame() {
    kitty = Owner().Require<kitty_AI>();
    if (const FoodManager* food = MireloGlobal::food(); food && !manager) manager = food->ingredientManager;
    Restock();
}

void AnimalIngredients::OnFrame() {
    if (!alwaysRun || !kitty->puppet->ActiveAndEnabled()) return;
    Jiggle(true);
    if (!HasStock()) OnEmpty.Raise();
}

bool AnimalIngredients::HasStock() const {
    return std::ranges::any_of(ingredients, [](const IngredientSpawn& entry) { return entry.stock > 0; });
}

// Each pass adds at most one piece to an entry: surely below min, by chance from min up to max,
// not at all from max on. With the defaults and an empty stock, the first of ten passes gives one
// piece and the other nine about half a piece each, so 5.5 on average.
void AnimalIngredients::Restock() {
    for (int pass = 0; pass < dailySpawns; ++pass)
        for (IngredientSpawn& entry : ingredients)
            if ((entry.stock < entry.max && Rng().Chance(entry.spawnChance / 100)) || entry.stock < entry.min)
                ++entry.stock;
}

void AnimalIngredients::Refill(Ingredients kind) {
    for (IngredientSpawn& entry : ingredients)
        if (entry.ingredient == kind) ++entry.stock;
}

// With chance and min at 0, Restock never adds to these entries; they fill through Refill alone.
// The loop takes BobaPearl for the last kind, so one placed after it in the enum would get no
// entry.
void AnimalIngredients::StartStock() {
    ingredients.clear();
    for (int kind = 0; kind <= static_cast<int>(Ingredients::BobaPearl); ++kind)
        ingredients.push_back({.ingredient = Ingredients(kind), .spawnChance = 0, .min = 0, .max = kBlankMax});
}

void AnimalIngredients::Jiggle(bool big) {
    const float now = Time::Now();
    if (!kitty || now - lastTime < cooldown || !HasStock()) return;
    const float threshold = big ? thresholdBig : thresholdSmall;
    muscleForce.clear();
    for (const Muscle& muscle : kitty->puppet->Muscles()) {
        // A muscle without a joint is recorded as 0, which keeps the list in step with the
        // muscles. A threshold of zero or more then rejects it, and Drop can use the joint
        // unchecked.
        const float force = muscleForce.emplace_back(muscle.joint ? Length(muscle.joint->CurrentForce()) : 0);
        if (force <= threshold || force >= kSnaggedForce) continue;
        const auto ready = std::ranges::find_if(ingredients, [&](const IngredientSpawn& entry) {
            // One call can drop several pieces, one for each muscle pulled hard enough. An entry
            // that has just dropped is barred for twice the cooldown, 0.5 s by default, so the
            // next muscle gets a different entry.
            return entry.stock > 0 && now - entry.lastTime > 2 * cooldown;
        });
        if (ready != ingredients.end()) Drop(*ready, muscle);
    }
}

void AnimalIngredients::Drop(IngredientSpawn& entry, const Muscle& from) {
    // Set before the spawn, so that a failed attempt also costs the cooldown, though no stock.
    lastTime = Time::Now();
    IngredientObject* piece = manager ? manager->SpawnIngredient(entry.ingredient) : nullptr;
    if (!piece) return;
    entry.lastTime = lastTime;
    --entry.stock;
    piece->Owner().SetPose(from.bone->Position(), Euler(Rng().OnSphere()));
    piece->Owner().SetActive(true);
    piece->WildSpawn(MireloGlobal::player()->Owner());
    // The sum gives only the direction; the speed is velocityMult however hard the joint pulled.
    piece->rb->velocity = Normalized(from.joint->CurrentForce() + kUp * upMult + Rng().OnSphere()) * velocityMult;
    piece->spawnerAnimal = [self = Ref<AnimalIngredients>(this)](Ingredients kind) {
        if (self) self->Refill(kind);
    };
    if (audio) audio->Fade(audioFade);
    OnDropPiece.Raise();
}

}  // namespace mirelo
