#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/cooking/ingredients.h"

namespace mirelo {

class IngredientObject;

enum class KitchenZone { None, Fridge, Cabinet, Shelf };

/// One kind of ingredient in a list of stock, with its pool of pieces.
struct IngredientStock {
    /// The first piece of the pool that is out of play, or null.
    IngredientObject* FreePiece() const;

    std::string name;
    Ingredients ingredient = Ingredients::Flour;
    Template pieceTemplate;
    bool pour = false;
    int stock = 0;  ///< pieces gathered
    std::vector<Ref<IngredientObject>> pool;
    Sprite icon;
    KitchenZone zone = KitchenZone::None;
    Event<> OnWorldCollect;
};

Sprite IngredientIcon(Ingredients ingredient);
/// An empty entry for every kind that can be bought or gathered.
std::vector<IngredientStock> BlankStock();
/// The first entry of that kind, or null.
IngredientStock* FindStock(std::vector<IngredientStock>& list, Ingredients ingredient);

}  // namespace mirelo
