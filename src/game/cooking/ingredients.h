#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirelo {

/// Every kind of ingredient. Stations that count something else, such as turns of a whisk, count it in `Water`.
// clang-format off
enum class Ingredients {
    Flour, Sugar, Butter, Egg, Cream, Yeast, Apple, Banana, Blueberry, Cherry, Lemon, Orange, Water, Strawberry, Salt,
    Oil, Milk, CoffeeBeans, CreamCheese, Chocolate, Cinnamon, Vanilla, Tea, Tomato, CutDough, Cheese, Pickle, Bread,
    Lettuce, Mustard, Ketchup, Mayonnaise, FriedEgg, Blackberry, Raspberry, Kiwi, Grape, ChocolateTruffle,
    WhiteStrawberry, BobaPearl, Batter,
};
// clang-format on
inline constexpr int kIngredientCount = static_cast<int>(Ingredients::Batter) + 1;

/// As the enumerator is written: "CoffeeBeans".
std::string_view IngredientName(Ingredients ingredient);
std::optional<Ingredients> IngredientNamed(std::string_view name);
/// Its field in the text tables: "Coffee Beans".
std::string IngredientField(Ingredients ingredient);

}  // namespace mirelo
