/*
 * Converts ingredient kinds to names and back through one table, and derives the spaced text field
 * from the name. The enum value is the index into the table, so both must keep the same order.
 */
#include "game/cooking/ingredients.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mirelo {
namespace {

// clang-format off
constexpr std::array<std::string_view, kIngredientCount> kNames{
    "Flour", "Sugar", "Butter", "Egg", "Cream", "Yeast", "Apple", "Banana", "Blueberry", "Cherry", "Lemon", "Orange",
    "Water", "Strawberry", "Salt", "Oil", "Milk", "CoffeeBeans", "CreamCheese", "Chocolate", "Cinnamon", "Vanilla",
    "Tea", "Tomato", "CutDough", "Cheese", "Pickle", "Bread", "Lettuce", "Mustard", "Ketchup", "Mayonnaise", "FriedEgg",
    "Blackberry", "Raspberry", "Kiwi", "Grape", "ChocolateTruffle", "WhiteStrawberry", "BobaPearl", "Batter",
};
// clang-format on

}  // namespace

std::string_view IngredientName(Ingredients ingredient) {
    // A value outside the enum makes at() throw instead of reading past the table.
    return kNames.at(static_cast<std::size_t>(ingredient));
}

// The match is exact: "FriedEgg" is found, while "friedegg" and "Fried Egg" give an empty result.
std::optional<Ingredients> IngredientNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return {};
    return static_cast<Ingredients>(found - kNames.begin());
}

std::string IngredientField(Ingredients ingredient) {
    std::string field;
    for (const char letter : IngredientName(ingredient)) {
        // Each capital but the first gets a space before it, so "FriedEgg" becomes "Fried Egg".
        if (!field.empty() && std::isupper(letter)) field += ' ';
        field += letter;
    }
    return field;
}

}  // namespace mirelo
