/*
 * Switches one slot between a dish and an empty plate. SetFood keeps the recipe's address, so the
 * recipe must outlive its stay here, but stock and grade are only copied into the pictures and
 * need another SetFood when they change.
 */
#include "game/cooking/book/display_case_item.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/book/cookbook_details.h"
#include "game/cooking/book/food_cookbook.h"

namespace mirelo {

void DisplayCaseItem::SetFood(const Recipe& dish, const BookRecipe& entry, const CookbookDetails& details) {
    const bool fresh = entry.stock >= 1;
    recipe = &dish;
    // ClearFood hides the picture through its colour, so that must be restored.
    foodImage->color = kWhite;
    foodImage->sprite = dish.sprite;
    stockLabel->text = std::to_string(entry.stock);
    stockLabel->SetEnabled(fresh);
    starImage->sprite = fresh ? details.StarFor(entry.currentGrade) : details.none;
    starImage->SetEnabled(true);
    if (staleMark) staleMark->SetActive(!fresh);
}

void DisplayCaseItem::ClearFood() {
    recipe = nullptr;
    foodImage->color = kClear;
    stockLabel->SetEnabled(false);
    starImage->SetEnabled(false);
    if (staleMark) staleMark->SetActive(false);
}

}  // namespace mirelo
