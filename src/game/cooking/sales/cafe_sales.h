#pragma once

#include "game/player/use_object.h"

namespace mirelo {

class FoodCookbook;
class NPC_Character;
struct Recipe;

/// The café's counter. A townsperson who uses it buys the dish on display that suits them best.
class CafeSales : public UseObject {
public:
    Ref<FoodCookbook> cookBook;
    /// The last customer.
    Ref<NPC_Character> character;

    void Use(SceneObject& user) override;
    void BuyFood(const Recipe& recipe, float satisfaction);

private:
    /// The first of the best grade in stock, if that is silver or better.
    const Recipe* FinestOf(const std::vector<const Recipe*>& display) const;
};

}  // namespace mirelo
