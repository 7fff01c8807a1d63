#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class FoodStep;
class RecipeManager;

/// The top of a recipe's scene: it tells the world's recipe manager what goes on below it.
class RecipeRoot : public Component {
public:
    void SetStep(FoodStep& step);
    RecipeManager& Manager();

    void OnFirstFrame() override;

private:
    Ref<RecipeManager> manager;
};

}  // namespace mirelo
