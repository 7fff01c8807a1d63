#pragma once

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

class UiText;

/// The checklist of the food manager's simple cooking.
class FoodGameUI : public Component {
public:
    struct ProgressUI {
        std::string name;
        Ingredients ingredient;
        int count = 0;
        int total = 1;
        Ref<SceneObject> textObject;
    };

    void StartRecipe(const Recipe& recipe);
    void Collected(Ingredients kind);
    void CollectFinished();
    void UpdateText();
    void ClearList();

    Ref<SceneObject> exitControl;
    Ref<SceneObject> ingredientsUI;
    Ref<SceneObject> finishUI;
    Template progressPrefab;  ///< one line, with a text
    Ref<UiText> recipeName;
    std::vector<ProgressUI> progressList;

private:
    void ShowFinished(bool finished);
};

}  // namespace mirelo
