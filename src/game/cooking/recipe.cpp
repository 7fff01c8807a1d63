/*
 * Turns food types into names and back, finds recipes by name and logs ingredient use. Both
 * lookups need an exact match, case included.
 */
#include "game/cooking/recipe.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace mirelo {

std::string_view FoodTypeName(FoodType type) {
    // The order must follow the enum, whose value is the index; at() throws for a value outside
    // it.
    constexpr std::array<std::string_view, kFoodTypeCount> kNames{"Sweet", "Savory", "Fancy"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::optional<FoodType> FoodTypeNamed(std::string_view name) {
    for (const FoodType type : {FoodType::Sweet, FoodType::Savory, FoodType::Fancy})
        if (FoodTypeName(type) == name) return type;
    return {};
}

const Recipe* ScriptableRecipes::Find(std::string_view name) const {
    const auto found = std::ranges::find(recipes, name, &Recipe::name);
    return found == recipes.end() ? nullptr : &*found;
}

void ScriptableRecipes::CountIngredients() const {
    for (int index = 0; index <= static_cast<int>(Ingredients::Tea); ++index) {
        const auto kind = static_cast<Ingredients>(index);
        std::ptrdiff_t count = 0;
        // A kind listed twice in one recipe counts twice.
        for (const Recipe& recipe : recipes) count += std::ranges::count(recipe.ingredients, kind);
        // Unused kinds are left out of the log.
        if (count > 0) LogDebug("{} {}", IngredientName(kind), count);
    }
}

}  // namespace mirelo
