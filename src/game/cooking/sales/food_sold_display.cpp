#include "game/cooking/sales/food_sold_display.h"

#include <string>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/recipe.h"
#include "game/cooking/sales/cafe_sales.h"
#include "game/presentation/ui/money_text.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

/// What the notice says of a sale she could not see, by where she was; none when she was there.
const char* AwayLine(SaleView seen) {
    switch (seen) {
        case SaleView::Out: return "Sold while you were out";
        case SaleView::Upstairs: return "Sold while you were upstairs";
        case SaleView::Cooking: return "Sold while you were cooking";
        default: return nullptr;
    }
}

// Each notice names the dish, so that she knows what went without knowing its picture.
constexpr const char* kSoldField = "{name} sold";
constexpr const char* kStaleField =
    "No fresh {name} left: the rest sell stale, at their base price, until you cook more";

// The book gives a dish's price by its grade; a customer who pays more for their favourite, or their kind of dish, has
// the notice say so in the book's terms, so that the money never seems to be wrong.
constexpr const char* kFavouriteField = "Their favourite: {price} x2";
constexpr const char* kTasteField = "Their kind of dish: {price} x1.25";

/// What made a sale pay more than the dish's price, by what was paid; none when it paid the price.
const char* WhyPaidMore(int price, int money) {
    const auto paid = [price](float satisfaction) { return static_cast<int>(price * satisfaction); };
    if (money == price) return nullptr;
    if (money == paid(kFavouriteSatisfaction)) return kFavouriteField;
    return money == paid(kTasteSatisfaction) ? kTasteField : nullptr;
}

// Long enough on screen to have been read: a notice covered after that would only come back as the same news.
constexpr float kReadSeconds = 2;

void SayWhat(SceneObject& slot, const char* field, const Recipe& recipe) {
    slot.Require("What").Require<UiText>().text = TranslateNamed(field, Translate(recipe.name));
}

}  // namespace

SceneObject& FoodSoldDisplay::AddSlot(const Template& slotKind, const Recipe& recipe, float lasts) {
    SceneObject& slot = slotKind.Instantiate(&Owner());
    slot.Require("Dish").Require<UiImage>().sprite = recipe.sprite;
    notices.push_back({slot, lasts});
    return slot;
}

bool FoodSoldDisplay::InSight() const {
    // Drawn at the last layout, on a canvas still shown, and not faded out with the HUD.
    const auto* list = Owner().Get<UiRect>();
    return !list || list->Visible();
}

void FoodSoldDisplay::OnFrame() {
    const bool covered = Use<UiSystem>().InScreen() || (heldBack && heldBack());
    // Hidden with the HUD, the notices stay up, so that the list keeps its size and shows when the HUD does.
    const bool counting = !covered && InSight();
    for (Notice& notice : notices) {
        if (!notice.slot) continue;
        if (covered && notice.secondsSeen >= kReadSeconds) {
            Destroy(*notice.slot);
            notice.secondsLeft = 0;
            continue;
        }
        // Shown again when the screen goes, so that it pops in where it can be seen.
        notice.slot->SetActive(!covered);
        if (!counting) continue;
        notice.secondsSeen += Time::RealDelta();
        if ((notice.secondsLeft -= Time::RealDelta()) <= 0) Destroy(*notice.slot);
    }
    std::erase_if(notices, [](const Notice& notice) { return !notice.slot || notice.secondsLeft <= 0; });
}

void FoodSoldDisplay::NewItem(const Recipe& recipe, const std::string& character, int money, int grade) {
    SceneObject& slot = AddSlot(slotTemplate, recipe, saleSeconds);
    const Actor* actor = Dialogue().database.FindActor(character);
    if (actor) slot.Require("Portrait").Require<UiImage>().sprite = actor->portrait;
    slot.Require("Grade").Require<UiImage>().sprite = RecipeGrade::IsMedal(grade) ? stars[grade] : stars.back();
    slot.Require("Money").Require<UiText>().text = MoneyChangeText(money);
    SayWhat(slot, kSoldField, recipe);
    SayWhyPaidMore(slot, RecipeGrade::GradedPrice(recipe.price, grade), money);
    const SaleView seen = view ? view() : SaleView::Seen;
    SayWhereSheWas(slot, seen);
    // From upstairs or outside the case is hidden, and the money would rise over a wall or floor.
    if (seen != SaleView::Out && seen != SaleView::Upstairs) PopByTheCase(money);
}

void FoodSoldDisplay::SayWhyPaidMore(SceneObject& slot, int price, int money) {
    SceneObject& line = slot.Require("Why");
    const char* field = WhyPaidMore(price, money);
    line.SetActive(field);
    if (field) line.Require<UiText>().text = TranslateFilled(field, "{price}", std::to_string(price));
}

void FoodSoldDisplay::SayWhereSheWas(SceneObject& slot, SaleView seen) {
    SceneObject& line = slot.Require("Away");
    const char* field = AwayLine(seen);
    line.SetActive(field);
    if (field) line.Require<LocalizedText>().SetField(field);
}

void FoodSoldDisplay::PopByTheCase(int money) {
    if (!byTheCase || !caseTop) return;
    // With the case out of the picture its money would be held at the screen's edge, over the buttons, by nothing:
    // the notice and the money line tell of the sale.
    const Camera* camera = Camera::Main();
    if (!camera || !camera->Pictures(caseTop->Position())) return;
    byTheCase->Owner().Require<UiText>().text = "+" + MoneyText(money);
    byTheCase->StartWiggle(caseTop.Get());
}

void FoodSoldDisplay::StaleNotify(const Recipe& recipe) {
    SayWhat(AddSlot(staleTemplate, recipe, seconds), kStaleField, recipe);
}

void FoodSoldDisplay::ShelvedNotify(const Recipe& recipe) {
    AddSlot(shelvedTemplate, recipe, seconds);
}

}  // namespace mirelo
