/*
 * Decides which motifs are earned, by two routes that share the `unlocked` flags in `categories`.
 * `CheckUnlocks` reads the state of the game as a whole and sets the flags without a word. The
 * event methods instead pass a test and a reason to `UnlockWhere`, which hands the motifs that
 * match to `Unlock`, the one place that marks a motif as new and shows a notice. A motif already
 * found by the first route is therefore not announced by the second.
 */
#include <algorithm>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/scene/scene.h"
#include "game/animals/kitty_ai.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/items/screens/new_item_display.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kSilentSecondsAfterLoad = 5;
constexpr std::string_view kWayStep = " › ";

/// The buttons to press from the wardrobe's first screen, as they are written there, so that the way can be followed.
std::string WayToMotifs(int category) {
    using namespace wardrobe_way;
    std::string way;
    // The separator goes before every button but the first, so the way neither starts nor ends
    // with one.
    for (const char* button : {kClothes, kDye, kPattern, kMotif, kMotifCategoryFields.at(category)})
        way += (way.empty() ? "" : std::string(kWayStep)) + Translate(button);
    return way;
}

/// What a friend's motif or a quest's was earned by.
std::string EarnedInTownBy(const DesignTexture& motif) {
    // Tests the name first, as `EarnedInTown` does, so the reason given is the one that counted.
    return motif.name.empty() ? TranslateNamed("For finishing {name}", Translate(motif.quest))
                              : TranslateNamed("For your friendship with {name}", motif.name);
}

bool EarnedInTown(const DesignTexture& motif) {
    // A motif with a name depends on friendship alone, even if it has a quest too. The score must
    // be exceeded: with an `unlockScore` of 20, a friendship of 20 is not enough.
    if (!motif.name.empty()) return Story().Friendship(motif.name) > motif.unlockScore;
    return !motif.quest.empty() && Story().GetQuestState(motif.quest) == QuestState::Success;
}

bool IsMet(const DesignTexture& motif, const std::vector<kitty_AI*>& animals) {
    return std::ranges::any_of(animals, [&motif](const kitty_AI* animal) {
        if (!animal->hasBeenMet) return false;
        // A type above zero decides alone; the name counts only without one. The check for an
        // empty name keeps a motif with neither from matching an animal that has no name.
        return motif.animal_Type > 0 ? static_cast<int>(animal->m_Type) == motif.animal_Type
                                     : !motif.name.empty() && animal->animalName == motif.name;
    });
}

bool IsInCookbook(const DesignTexture& motif) {
    const FoodManager* food = MireloGlobal::food();
    return food && food->cookBook->CheckUnlocked(motif.name);
}

}  // namespace

// Only ever adds unlocks: `|=` keeps a motif that was earned before, even if its condition no
// longer holds. It leaves `fresh` alone, so nothing found here is marked as new.
void ClothesDesign::CheckUnlocks() {
    // Inactive animals are included, so one that has been met still counts while its object is
    // switched off.
    const auto animals = FindComponents<kitty_AI>(Inactive::Include);
    const InventorySwitcher* inventory = MireloGlobal::inventory();
    const std::vector<int> owned = inventory ? inventory->GetAllIDs() : std::vector<int>();
    for (DesignTexture& motif : categories[kSimpleMotifs]) motif.unlocked |= EarnedInTown(motif);
    for (DesignTexture& motif : categories[kAnimalMotifs]) motif.unlocked |= IsMet(motif, animals);
    for (DesignTexture& motif : categories[kFoodMotifs]) motif.unlocked |= IsInCookbook(motif);
    for (DesignTexture& motif : categories[kItemMotifs]) motif.unlocked |= std::ranges::count(owned, motif.itemID) > 0;
    checkedunlocks = true;
}

void ClothesDesign::DelayCheck() {
    if (!checkedunlocks) CheckUnlocks();
}

void ClothesDesign::CheckNPCs() {
    UnlockWhere(kSimpleMotifs, EarnedInTown, EarnedInTownBy);
}

void ClothesDesign::UnlockItem(int itemID) {
    // Turned away before the comparison, so that an id of zero or less cannot match motifs that
    // carry the same value.
    if (itemID <= 0) return;
    const auto item = ItemDatabase().getItemByID(itemID);
    // Empty for an id that the database does not know; matching motifs are still unlocked, but
    // without a reason. The lambda below may hold it by reference because `UnlockWhere` has
    // finished with it before this method returns.
    const std::string why = item ? TranslateNamed("For getting {name}", ItemDatabase().GetLocalizedName(
                                                                            *item, Use<Localization>().Language()))
                                 : std::string();
    for (const int category : {kAnimalMotifs, kFoodMotifs, kItemMotifs})
        UnlockWhere(
            category, [=](const DesignTexture& motif) { return motif.itemID == itemID; },
            [&why](const DesignTexture&) { return why; });
}

void ClothesDesign::UnlockAnimal(int animalType, std::string_view why) {
    if (animalType <= 0) return;
    UnlockWhere(
        kAnimalMotifs, [=](const DesignTexture& motif) { return motif.animal_Type == animalType; },
        [why](const DesignTexture&) { return std::string(why); });
}

void ClothesDesign::UnlockAnimal(std::string_view animalName, std::string_view why) {
    if (animalName.empty()) return;
    UnlockWhere(
        kAnimalMotifs, [=](const DesignTexture& motif) { return motif.name == animalName; },
        [why](const DesignTexture&) { return std::string(why); });
}

void ClothesDesign::UnlockRecipe(std::string_view recipe) {
    UnlockWhere(
        kFoodMotifs, [=](const DesignTexture& motif) { return motif.name == recipe; },
        [recipe](const DesignTexture&) { return TranslateNamed("For the {name} recipe", Translate(recipe)); });
}

void ClothesDesign::UnlockNPC(std::string_view chara, float friendship) {
    // Goes by the friendship passed in rather than asking `Story()`, and so leaves out motifs
    // earned by quests, which `CheckNPCs` covers.
    UnlockWhere(
        kSimpleMotifs,
        [=](const DesignTexture& motif) { return motif.name == chara && friendship > motif.unlockScore; },
        EarnedInTownBy);
}

void ClothesDesign::UnlockWhere(int category, const std::function<bool(const DesignTexture&)>& earned,
                                const std::function<std::string(const DesignTexture&)>& why) {
    // The reason is built for each match, including motifs unlocked long ago; `Unlock` is what
    // drops those.
    for (int slot = 0; slot < std::ssize(categories[category]); ++slot)
        if (const DesignTexture& motif = categories[category][slot]; earned(motif)) Unlock(category, slot, why(motif));
}

void ClothesDesign::Unlock(int category, int slot, std::string_view why) {
    DesignTexture& motif = categories.at(category).at(slot);
    // The exchange sets the flag even when the method then returns silently. With `loadedAt` at
    // 10, an unlock at 14 is silent and one at 15 is announced. Until `loadedAt` is set it is
    // infinite, the difference is minus infinity, and everything stays silent.
    if (std::exchange(motif.unlocked, true) || Time::Now() - loadedAt < kSilentSecondsAfterLoad) return;
    // Set even when there is no display to show the notice, so `TakeNews` still reports it.
    motif.fresh = unopenedNews = true;
    MarkNewMotifs();
    if (NewItemDisplay* notify = MireloGlobal::newItem()) notify->NewDesign(motif.image, WayToMotifs(category), why);
}

// Goes round `Unlock`, so that no motif is marked as new and no notices pile up.
void ClothesDesign::UnlockAll() {
    for (auto& list : categories)
        for (DesignTexture& motif : list) motif.unlocked = true;
}

}  // namespace mirelo
