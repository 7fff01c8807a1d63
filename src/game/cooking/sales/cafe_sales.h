#pragma once

#include <functional>

#include "game/player/use_object.h"

namespace mirelo {

class DisplayCaseFurniture;
class EnterHouse;
class FoodCookbook;
class NPC_Character;
class char_controller;
struct Recipe;

/// What a customer pays over the dish's price: double for their favourite, a quarter more for a dish of their taste.
inline constexpr float kFavouriteSatisfaction = 2;
inline constexpr float kTasteSatisfaction = 1.25f;

/// Where the player is, as far as seeing a sale at the counter goes.
enum class SaleView {
    Seen,      ///< free, in the café downstairs or looking in on it from the yard
    Busy,      ///< as seen, with a talk or a screen in front
    Cooking,   ///< shrunk on the kitchen counter
    Upstairs,  ///< in the bedroom, over the counter
    Out,       ///< out of the house
};
/// `looksIn`: out of the house, she sees in on the counter, as from the yard through the café's open front.
SaleView ViewOfCounter(const EnterHouse& house, const char_controller& player, bool looksIn);

/// The café's counter. A townsperson who uses it buys the dish on display that suits them best.
class CafeSales : public UseObject {
public:
    Ref<FoodCookbook> cookBook;
    /// The last customer.
    Ref<NPC_Character> character;
    /// Whose models of the dishes a customer takes away in her hand.
    Ref<DisplayCaseFurniture> showcase;
    /// The place where customers sit down with what they bought.
    std::string eatsAt;
    /// While set and false, a customer is sent on with nothing, as from an empty case.
    std::function<bool()> open;
    /// While set and true, a customer at the counter waits there to pay, as while a screen hides the café from her.
    std::function<bool()> waitToPay;

    void Use(SceneObject& user) override;
    void Stop(SceneObject& user) override;
    void BuyFood(const Recipe& recipe, float satisfaction);

    void OnFrame() override;

private:
    /// Holds the counter for her, so that nobody steps up before her and her plan waits on her purchase.
    void HoldForPayment(SceneObject& customer);
    /// Sells the last customer the dish on display that suits her best.
    void Sell();
    /// The first of the best grade in stock, if that is silver or better.
    const Recipe* FinestOf(const std::vector<const Recipe*>& display) const;
    /// The customer takes the dish from the case, so that a sale is seen as one.
    void HandOver(const Recipe& dish);

    Ref<SceneObject> waiting;
};

}  // namespace mirelo
