#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/cooking/ingredients.h"

namespace mirelo {

class IngredientManager;
class kitty_AI;
class ReactiveAudio;
struct Muscle;

/// One kind that an animal can drop.
struct IngredientSpawn {
    Ingredients ingredient = Ingredients::Flour;
    float spawnChance = 50;  ///< per cent, in each pass of restocking
    int min = 1;
    int max = 10;
    int stock = 0;
    float lastTime = 0;
};

/// What falls out of an animal that is shaken.
class AnimalIngredients : public Component {
public:
    std::vector<IngredientSpawn> ingredients;
    bool alwaysRun = false;  ///< any jolt will do, held or not
    int dailySpawns = 10;    ///< passes of restocking
    float upMult = 2;
    float velocityMult = 1;  ///< metres a second
    float cooldown = 0.25f;  ///< seconds
    /// The joint force that shakes a piece loose, in newtons: in the arms, and overhead.
    float thresholdSmall = 1500;
    float thresholdBig = 1500;
    Ref<IngredientManager> manager;  ///< the world's unless given
    Ref<ReactiveAudio> audio;
    float audioFade = 1;

    std::vector<float> muscleForce;  ///< at the last check
    Event<> OnEmpty;
    Event<> OnDropPiece;

    void Jiggle(bool big);
    void Refill(Ingredients kind);
    void Restock();
    /// One empty entry for every kind.
    void StartStock();
    bool HasStock() const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Drop(IngredientSpawn& entry, const Muscle& from);

    Ref<kitty_AI> kitty;
    float lastTime = 0;
};

}  // namespace mirelo
