#pragma once

#include "content/kit/kit.h"

// The kitchen's screens, and the widgets that they share with the recipes' own.
namespace mirelo {

class FoodCookbook;
class FoodGameUI;
class RecipeManager;
struct World;

/// The pictures of the grades, from gold to bronze.
inline constexpr const char* kMedals[] = {"kitchen/gold", "kitchen/silver", "kitchen/bronze"};

/// A bar that only shows a value.
UiSlider& AddMeter(SceneObject& parent, std::string name, Vec2 size, Color color, Color track = kit::kSand);

/// Builds the open book on the cookbook's own object.
void AddCookbookScreen(FoodCookbook& book);
/// The instruction paper, timer, score, pop-ups and arrows of a run.
void AddCookingHud(World& world, RecipeManager& manager);
void AddResultsScreen(World& world, RecipeManager& manager);
FoodGameUI& AddChecklist(SceneObject& parent);

}  // namespace mirelo
