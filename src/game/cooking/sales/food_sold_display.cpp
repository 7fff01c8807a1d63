#include "game/cooking/sales/food_sold_display.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/recipe.h"
#include "game/presentation/ui/money_text.h"

namespace mirelo {

SceneObject& FoodSoldDisplay::AddSlot(const Template& slotKind, const Recipe& recipe) {
    SceneObject& slot = slotKind.Instantiate(&Owner());
    slot.Require("Dish").Require<UiImage>().sprite = recipe.sprite;
    notices.push_back({slot, seconds});
    return slot;
}

void FoodSoldDisplay::OnFrame() {
    const bool covered = Use<UiSystem>().InScreen();
    for (Notice& notice : notices) {
        if (!notice.slot) continue;
        // Shown again when the screen goes, so that it pops in where it can be seen.
        notice.slot->SetActive(!covered);
        if (!covered && (notice.secondsLeft -= Time::Delta()) <= 0) Destroy(*notice.slot);
    }
    std::erase_if(notices, [](const Notice& notice) { return !notice.slot || notice.secondsLeft <= 0; });
}

void FoodSoldDisplay::NewItem(const Recipe& recipe, const std::string& character, int money, int grade) {
    SceneObject& slot = AddSlot(slotTemplate, recipe);
    const Actor* actor = Dialogue().database.FindActor(character);
    if (actor) slot.Require("Portrait").Require<UiImage>().sprite = actor->portrait;
    slot.Require("Grade").Require<UiImage>().sprite = RecipeGrade::IsMedal(grade) ? stars[grade] : stars.back();
    slot.Require("Money").Require<UiText>().text = MoneyChangeText(money);
}

void FoodSoldDisplay::StaleNotify(const Recipe& recipe) {
    AddSlot(staleTemplate, recipe);
}

void FoodSoldDisplay::ShelvedNotify(const Recipe& recipe) {
    AddSlot(shelvedTemplate, recipe);
}

}  // namespace mirelo
