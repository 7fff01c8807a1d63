#pragma once

#include <vector>

#include "game/cooking/ingredients.h"
#include "game/player/use_object.h"

namespace mirelo {

class IngredientManager;
class IngredientObject;

/// A plant whose fruit bursts off and flies to whoever harvests it.
class IngredientPlant : public UseObject {
public:
    void Use(SceneObject& user) override;

    void OnFirstFrame() override;

    Ref<IngredientManager> manager;
    Ingredients ingredient = Ingredients::Apple;
    int stock = 0;  ///< pieces that it grows, each at a spawn point
    std::vector<Ref<SceneObject>> spawnPoints;
    float scaleMultiplier = 1;
    std::vector<Ref<IngredientObject>> spawnObjects;
};

}  // namespace mirelo
