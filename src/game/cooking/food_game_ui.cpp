/*
 * Shows the checklist of one recipe, with a line for each distinct ingredient and its collected
 * and needed counts. StartRecipe builds the lines, Collected raises their counts, and
 * CollectFinished swaps the list for the finished view. Texts are rebuilt from stored fields and
 * counts, so a change of language redraws them without losing progress.
 */
#include "game/cooking/food_game_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/dialogue/localization.h"
#include "engine/ui/ui_text.h"

namespace mirelo {

void FoodGameUI::OnCreate() {
    Use<Localization>().OnLanguageChanged.Listen(*this, &FoodGameUI::ShowTexts);
}

void FoodGameUI::StartRecipe(const Recipe& recipe) {
    ClearList();
    recipeField = recipe.name;
    recipeName->text = Translate(recipeField);
    // Repeats share a line: Egg, Egg, Flour gives Egg 0/2 and Flour 0/1, because a new line starts
    // with a total of 1.
    for (const Ingredients kind : recipe.ingredients) {
        if (const auto line = std::ranges::find(progressList, kind, &ProgressUI::ingredient);
            line != progressList.end())
            ++line->total;
        else
            progressList.push_back(
                {.ingredient = kind, .textObject = progressPrefab.Instantiate(recipeName->Owner().Parent())});
    }
    Owner().SetActive(true);
    ShowFinished(false);
    UpdateText();
}

void FoodGameUI::Collected(Ingredients kind) {
    // The count stops at the total, so a surplus piece cannot show 3/2.
    for (ProgressUI& line : progressList)
        if (line.ingredient == kind && line.count < line.total) ++line.count;
    UpdateText();
}

void FoodGameUI::CollectFinished() {
    ClearList();
    ShowFinished(true);
}

void FoodGameUI::UpdateText() {
    for (const ProgressUI& line : progressList)
        line.textObject->GetInChildren<UiText>(Inactive::Include)->text =
            fmt::format("{} {}/{}", Translate(IngredientField(line.ingredient)), line.count, line.total);
}

void FoodGameUI::ShowTexts() {
    if (!recipeField.empty()) recipeName->text = Translate(recipeField);
    UpdateText();
}

void FoodGameUI::ClearList() {
    // The member list is emptied before the text objects go, so no line in it refers to a
    // destroyed object.
    for (const ProgressUI& line : std::exchange(progressList, {})) Destroy(*line.textObject);
}

void FoodGameUI::ShowFinished(bool finished) {
    finishUI->SetActive(finished);
    ingredientsUI->SetActive(!finished);
    exitControl->SetActive(!finished);
}

}  // namespace mirelo
