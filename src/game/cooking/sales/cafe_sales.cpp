/*
 * Sells a dish to a customer who uses the counter and puts a model of it in her hand. While
 * waitToPay is true, Use only holds her, and OnFrame calls it again once that turns false.
 * Otherwise Sell picks a dish, BuyFood books it and HandOver shows it. These steps read the
 * customer from character, which must be set before BuyFood.
 */
#include "game/cooking/sales/cafe_sales.h"

#include <algorithm>
#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "game/cooking/book/display_case_furniture.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/sales/carried_dish.h"
#include "game/items/house/enter_house.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_nav.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr const char* kDishTaken = "Dish Taken";
// Over the case's size of it, to be read across the café in a hand that small.
constexpr float kDishInHandScale = 1.4f;

}  // namespace

// The order decides where several hold: upstairs wins over cooking, and a player outside who looks
// in is judged like one inside.
SaleView ViewOfCounter(const EnterHouse& house, const char_controller& player, bool looksIn) {
    if (!house.insideHouse && !looksIn) return SaleView::Out;
    if (house.upstairs) return SaleView::Upstairs;
    if (player.tiny) return SaleView::Cooking;
    return player.Roaming() ? SaleView::Seen : SaleView::Busy;
}

void CafeSales::Use(SceneObject& user) {
    const auto* nav = user.Get<NPCNav>();
    if (nav && waitToPay && waitToPay()) {
        // While one customer is held, a further one is turned back without taking her place.
        if (!waiting) HoldForPayment(user);
        return;
    }
    UseObject::Use(user);
    if (!nav || (open && !open())) return;
    character = nav->character;
    Sell();
}

void CafeSales::HoldForPayment(SceneObject& customer) {
    inUse = true;
    savedUser = waiting = customer;
    moving = moveToPosition;
}

void CafeSales::OnFrame() {
    UseObject::OnFrame();
    // Whoever ended her use while she waited, as her plan taking her on, has sent her off unserved.
    if (waiting && !inUse) waiting = nullptr;
    if (!waiting || (waitToPay && waitToPay())) return;
    // Emptied before Use, so that she can be held anew if waitToPay has turned true again.
    SceneObject& customer = *std::exchange(waiting, nullptr);
    inUse = false;
    Use(customer);
}

void CafeSales::Stop(SceneObject& user) {
    waiting = nullptr;
    UseObject::Stop(user);
}

// Tries her favourite, then the finest dish in stock, then the first of her taste, then a random
// one. A finest dish that is also of her taste still pays the taste rate.
void CafeSales::Sell() {
    const std::vector<const Recipe*> display = cookBook->GetDisplayCase();
    if (display.empty()) return;

    const std::string favourite = Story().GetActorField(character->character, "FavoriteFood").AsText();
    if (const auto found = std::ranges::find(display, favourite, &Recipe::name); found != display.end()) {
        return BuyFood(**found, kFavouriteSatisfaction);
    }
    const std::string taste = Story().GetActorField(character->character, "FoodType").AsText();
    const auto suits = [&taste](const Recipe* dish) { return FoodTypeName(dish->foodType) == taste; };
    const Recipe* dish = FinestOf(display);
    if (!dish) {
        const auto liked = std::ranges::find_if(display, suits);
        dish = liked != display.end() ? *liked : display[Rng().Index(display.size())];
    }
    BuyFood(*dish, suits(dish) ? kTasteSatisfaction : 1);
}

const Recipe* CafeSales::FinestOf(const std::vector<const Recipe*>& display) const {
    const Recipe* finest = nullptr;
    int bestGrade = RecipeGrade::kBronze;
    for (const Recipe* dish : display) {
        const BookRecipe* entry = cookBook->Entry(dish->name);
        // A lower grade is better, so starting from bronze lets only better dishes through, and >=
        // keeps the first of equals: silver, gold, gold yields the second.
        if (!entry || entry->stock <= 0 || entry->currentGrade >= bestGrade) continue;
        finest = dish;
        bestGrade = entry->currentGrade;
    }
    return finest;
}

void CafeSales::BuyFood(const Recipe& recipe, float satisfaction) {
    cookBook->BuyFood(recipe, satisfaction, character->character);
    HandOver(recipe);
}

// Runs once the sale is booked: without a showcase, a hand or a model the sale stands and nothing
// is carried.
void CafeSales::HandOver(const Recipe& dish) {
    auto* nav = savedUser ? savedUser->Get<NPCNav>() : nullptr;
    if (!showcase || !nav || !character->hand) return;
    // Back for more, she has eaten the last.
    if (SceneObject* last = character->hand->Find(kDishTaken)) Destroy(*last);
    SceneObject* model = showcase->Ornament(dish, *character->hand);
    if (!model) return;
    model->name = kDishTaken;
    model->SetLocalScale(model->LocalScale() * kDishInHandScale);
    auto& carried = model->Add<CarriedDish>();
    carried.carrier = *nav;
    // CarriedDish compares her location with this one, so that the dish is not destroyed while she
    // is still at the counter.
    carried.counterPlace = nav->currentLocation;
    carried.eatsAt = eatsAt;
}

}  // namespace mirelo
