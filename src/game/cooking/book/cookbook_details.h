#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

struct BookRecipe;
class UiImage;
class UiText;

/// The cookbook's panel for the selected recipe: its price and the player's records.
class CookbookDetails : public Component {
public:
    void SetRecipe(const Recipe& recipe, const BookRecipe& entry);
    void ClearSteps();
    /// `none` for what is no medal.
    const Sprite& StarFor(int grade) const;
    /// "2:05".
    static std::string FormatTime(int seconds);

    Ref<UiText> recipeName;
    Ref<UiImage> recipeImage;
    Template recipeStepPrefab;  ///< the picture of one ingredient
    Ref<SceneObject> recipeStepParent;
    Ref<UiText> price, bonus, salesPrice, best_Time, best_Score;
    Ref<UiImage> best_Grade, current_Grade;
    /// Says why a dish made before but with nothing fresh sells at its base price; may be null.
    Ref<SceneObject> staleNote;
    Sprite gold, silver, bronze, none;

private:
    void ListIngredients(const Recipe& recipe);
    void ShowRecords(const BookRecipe& entry);
    void ShowPrice(const Recipe& recipe, const BookRecipe& entry);

    std::vector<Ref<SceneObject>> recipeSteps;
};

}  // namespace mirelo
