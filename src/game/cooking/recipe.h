#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "game/cooking/ingredients.h"

namespace mirelo {

/// A customer's taste, and a page of the cookbook.
enum class FoodType { Sweet, Savory, Fancy };
inline constexpr int kFoodTypeCount = 3;
std::string_view FoodTypeName(FoodType type);
std::optional<FoodType> FoodTypeNamed(std::string_view name);

/// Grades are plain numbers in saved games; lower is better.
namespace RecipeGrade {
inline constexpr int kSkipped = -1;
inline constexpr int kGold = 0;
inline constexpr int kSilver = 1;
inline constexpr int kBronze = 2;
inline constexpr int kStale = 3;  ///< of a dish sold without fresh stock
inline constexpr int kNotGraded = 7;

constexpr bool IsMedal(int grade) {
    return grade >= kGold && grade <= kBronze;
}
/// What the price of a fresh dish is multiplied by.
constexpr float PriceFactor(int grade) {
    return grade == kGold ? 2 : grade == kSilver ? 1.5f : grade == kBronze ? 1.25f : 1;
}
/// What a dish of that grade sells for before the customer's mood, in whole dollars.
constexpr int GradedPrice(int price, int grade) {
    return static_cast<int>(price * PriceFactor(grade));
}
}  // namespace RecipeGrade

/// The one recipe in which lasting longer is better.
inline constexpr std::string_view kEnduranceRecipe = "Sandwich";

/// One dish. Recipes never change while the game runs, so a pointer to one may be kept.
struct Recipe {
    std::string name;  ///< also its field in the text tables
    FoodType foodType = FoodType::Sweet;
    int price = 0;
    Sprite sprite;
    Template finishedPrefab;
    std::vector<Ingredients> ingredients;
};

/// Every recipe of assets/cooking/recipes.lua. Saved games refer to them by their place in the list.
class ScriptableRecipes : public Service {
public:
    /// Null when there is none.
    const Recipe* Find(std::string_view name) const;
    /// A development aid: logs how often each of the basic ingredients is used.
    void CountIngredients() const;

    std::vector<Recipe> recipes;
};

}  // namespace mirelo
