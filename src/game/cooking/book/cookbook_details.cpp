/*
 * Fills the recipe panel from a recipe and the player's entry for it. SetRecipe rewrites the panel
 * each time, so it can be called again for the same recipe once its stock has changed. The records
 * come from the best runs, while the sale price follows the grade of the portions now in stock.
 */
#include "game/cooking/book/cookbook_details.h"

#include <fmt/core.h>

#include "engine/dialogue/localization.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/pieces/ingredient_stock.h"

namespace mirelo {

using namespace RecipeGrade;

void CookbookDetails::SetRecipe(const Recipe& recipe, const BookRecipe& entry) {
    recipeName->text = Translate(recipe.name);
    recipeImage->sprite = recipe.sprite;
    ListIngredients(recipe);
    ShowRecords(entry);
    ShowPrice(recipe, entry);
}

void CookbookDetails::ListIngredients(const Recipe& recipe) {
    ClearSteps();
    if (!recipeStepPrefab) return;
    for (const Ingredients kind : recipe.ingredients) {
        recipeSteps.emplace_back(recipeStepPrefab.Instantiate(recipeStepParent));
        recipeSteps.back()->Require<UiImage>().sprite = IngredientIcon(kind);
    }
}

void CookbookDetails::ClearSteps() {
    // The list is swapped out first, so recipeSteps keeps no reference to a destroyed picture.
    for (SceneObject* step : std::exchange(recipeSteps, {})) step->SetActive(false), Destroy(*step);
}

void CookbookDetails::ShowRecords(const BookRecipe& entry) {
    // A dish can be made and yet have no best time, after an ungraded run for example; it then
    // shows dashes.
    const bool timed = entry.made && entry.bestTime > 0;
    // A timed best grade that is no medal still shows the bronze star.
    best_Grade->sprite = !timed ? none : IsMedal(entry.bestGrade) ? StarFor(entry.bestGrade) : bronze;
    best_Score->text = timed ? std::to_string(entry.highScore) : "-";
    best_Time->text = timed ? FormatTime(entry.bestTime) : "-:--";
}

void CookbookDetails::ShowPrice(const Recipe& recipe, const BookRecipe& entry) {
    // With nothing in stock, the currentGrade left from sold portions must not count, so the price
    // is the stale one.
    const int grade = entry.made && entry.stock > 0 ? entry.currentGrade : kStale;
    price->text = std::to_string(recipe.price);
    bonus->text = fmt::format("x{}", PriceFactor(grade));
    // Unrounded, so 22.5 shows: the sale drops the half only after the customer's mood.
    salesPrice->text = fmt::format("{}", recipe.price * PriceFactor(grade));
    current_Grade->sprite = StarFor(grade);
    if (staleNote) staleNote->SetActive(entry.made && entry.stock < 1);
}

const Sprite& CookbookDetails::StarFor(int grade) const {
    return grade == kGold ? gold : grade == kSilver ? silver : grade == kBronze ? bronze : none;
}

std::string CookbookDetails::FormatTime(int seconds) {
    // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, padded to "2:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace mirelo
