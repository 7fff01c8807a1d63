#pragma once

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

class UiText;

/// The checklist of the food manager's simple cooking.
class FoodGameUI : public Component {
public:
    struct ProgressUI {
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

    void OnCreate() override;

    Ref<SceneObject> exitControl;
    Ref<SceneObject> ingredientsUI;
    Ref<SceneObject> finishUI;
    Template progressPrefab;  ///< one line, with a text
    Ref<UiText> recipeName;
    std::vector<ProgressUI> progressList;

private:
    void ShowFinished(bool finished);
    /// In the language now read.
    void ShowTexts();

    std::string recipeField;
};

}  // namespace mirelo
