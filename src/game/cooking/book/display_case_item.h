#pragma once

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

struct BookRecipe;
class CookbookDetails;
class UiButton;
class UiImage;
class UiText;

/// One slot of the display case, and its picture in the cookbook.
class DisplayCaseItem : public Component {
public:
    void SetFood(const Recipe& dish, const BookRecipe& entry, const CookbookDetails& details);
    void ClearFood();
    bool Empty() const { return !recipe || recipe->name.empty(); }
    bool Holds(std::string_view name) const { return !Empty() && recipe->name == name; }

    const Recipe* recipe = nullptr;
    Ref<UiImage> foodImage;
    Ref<UiButton> button;
    Ref<UiText> stockLabel;
    Ref<UiImage> starImage;
    /// Says that the dish sells on without fresh stock, where the count of fresh ones would be, so that a faded
    /// picture with no number never looks like an empty plate.
    Ref<SceneObject> staleMark;
};

}  // namespace mirelo
