/*
 * Builds a fresh stock list with a named entry for each kind before Batter, and finds entries and
 * spare pieces by linear search.
 */
#include "game/cooking/pieces/ingredient_stock.h"

#include <algorithm>

#include "game/cooking/pieces/ingredient_object.h"

namespace mirelo {

IngredientObject* IngredientStock::FreePiece() const {
    // Null slots are skipped. A piece under an inactive parent counts as free too.
    for (IngredientObject* piece : pool)
        if (piece && !piece->Owner().ActiveInHierarchy()) return piece;
    return nullptr;
}

Sprite IngredientIcon(Ingredients ingredient) {
    return "ingredients/" + std::string(IngredientName(ingredient));
}

std::vector<IngredientStock> BlankStock() {
    // Batter and later kinds get no entry, so FindStock returns null for them here.
    std::vector<IngredientStock> list(static_cast<std::size_t>(Ingredients::Batter));
    for (std::size_t index = 0; index < list.size(); ++index) {
        list[index].ingredient = static_cast<Ingredients>(index);
        list[index].name = IngredientName(list[index].ingredient);
    }
    return list;
}

IngredientStock* FindStock(std::vector<IngredientStock>& list, Ingredients ingredient) {
    // The pointer goes stale once the list grows or is replaced.
    const auto found = std::ranges::find(list, ingredient, &IngredientStock::ingredient);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace mirelo
