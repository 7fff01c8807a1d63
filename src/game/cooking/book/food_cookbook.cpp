// The cookbook's recipes, stock and sales.

#include "game/cooking/book/food_cookbook.h"

#include <algorithm>

#include "engine/dialogue/dialogue_system.h"
#include "game/cooking/book/display_case_item.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_results.h"
#include "game/platform/achievement_tracker.h"
#include "game/shell/dialogue_bridge.h"

namespace mirelo {
namespace {

constexpr int kPortionsPerBatch = 4;  // and one more for each open region
constexpr const char* kCompleteKitchen = "achieve_CompleteKitchen";

// Lower numbers are better grades, and negative ones mean no real grade: 1 beats 2 and also beats
// -1, but -1 beats nothing.
bool IsBetterGrade(int grade, int than) {
    return grade >= 0 && (grade < than || than < 0);
}

bool IsBetterTime(const BookRecipe& entry, int seconds) {
    // The endurance recipe is about lasting longer; for the others a shorter time wins, and a best
    // time of 0 means none yet.
    if (entry.name == kEnduranceRecipe) return seconds > entry.bestTime;
    return seconds > 0 && (entry.bestTime == 0 || seconds < entry.bestTime);
}

}  // namespace

void FoodCookbook::UnlockRecipe(const std::string& name) {
    for (BookRecipe& entry : allRecipes)
        if (entry.name == name) entry.unlocked = true;
    const bool complete = std::ranges::all_of(allRecipes, &BookRecipe::unlocked);
    // The first unlock reports a complete kitchen even when the story variable is already set;
    // later ones do so only while it is unset.
    if (complete && (firstCheck || !Story().GetVariable(kCompleteKitchen).AsBool())) CompleteKitchen();
    firstCheck = false;
    OnUnlock.Raise(name);
}

void FoodCookbook::CompleteKitchen() {
    Story().SetVariable(kCompleteKitchen, true);
    if (AchievementTracker* tracker = AchievementTracker::AT())
        tracker->UnlockAchievement(AchievementTracker::kCompleteKitchen);
}

const BookRecipe* FoodCookbook::Entry(std::string_view name) const {
    const auto found = std::ranges::find(allRecipes, name, &BookRecipe::name);
    return found == allRecipes.end() ? nullptr : &*found;
}

bool FoodCookbook::CheckUnlocked(std::string_view name) const {
    const BookRecipe* entry = Entry(name);
    return entry && entry->unlocked;
}

void FoodCookbook::UnlockAll() {
    for (BookRecipe& entry : allRecipes) entry.unlocked = true;
}

bool FoodCookbook::IsFresh(const BookRecipe& entry) const {
    // A dish made before still counts when its stock is 0, since it sells on as stale.
    return entry.unlocked && (entry.stock >= 1 || entry.made);
}

bool FoodCookbook::GetFresh(std::string_view name) const {
    return std::ranges::any_of(allRecipes, [&](const auto& entry) { return entry.name == name && IsFresh(entry); });
}

bool FoodCookbook::GetFreshType(std::string_view typeName) const {
    const auto type = FoodTypeNamed(typeName);
    return std::ranges::any_of(allRecipes,
                               [&](const auto& entry) { return entry.recipe->foodType == type && IsFresh(entry); });
}

void FoodCookbook::FetchRecipes() {
    const Recipe* renamed = recipeFile->Find("Cinnamon Roll");
    // Members not named here fall back to their defaults, so the renewed entry is locked again,
    // with no stock or records.
    for (BookRecipe& entry : allRecipes)
        if (renamed && entry.name == "Cinnimon Roll") entry = {.name = renamed->name, .recipe = renamed};
}

// Booking

void FoodCookbook::AddFinishedFood(const Recipe& recipe) {
    const RecipeResults& results = *recipeManager->results;
    for (BookRecipe& entry : allRecipes)
        if (entry.recipe->name == recipe.name)
            Book(entry, results.resultTime, results.resultScore, results.resultGrade);
    // Booking comes before shelving, because the slot copies the stock and grade as they are at
    // that moment.
    Shelve(recipe, true);
}

// Nothing went into the case, so nothing says it did.
void FoodCookbook::AddUngradedFood(const Recipe& recipe) {
    Shelve(recipe, false);
}

void FoodCookbook::Shelve(const Recipe& recipe, bool announced) {
    for (BookRecipe& entry : allRecipes) {
        if (entry.recipe->name != recipe.name) continue;
        // Set before AnnounceBooking, whose UpdateStock labels the rows by it.
        entry.made = true;
        Display(entry, announced);
        AnnounceBooking();
    }
}

void FoodCookbook::Book(BookRecipe& entry, int seconds, int score, int grade) const {
    // With BiomesUnlocked at 2, a run of one second or more adds 4 + 2 = 6 portions. The clamp
    // below then limits the total: at a maxStock of 100, 97 + 6 ends at 100.
    if (seconds >= 1) entry.stock += kPortionsPerBatch + Story().GetVariable("BiomesUnlocked").AsInt();
    entry.stock = std::clamp(entry.stock, 0, maxStock);

    // A skipped run leaves the best time and high score untouched.
    if (seconds != RecipeGrade::kSkipped) {
        if (IsBetterTime(entry, seconds)) entry.bestTime = seconds;
        entry.highScore = std::max(entry.highScore, score);
        if (IsBetterGrade(grade, entry.bestGrade)) entry.bestGrade = grade;
    } else if (entry.bestTime <= 0) {
        // Only a recipe without a timed record is marked as skipped; an earned best grade stays.
        entry.bestGrade = RecipeGrade::kSkipped;
    }
    if (entry.stock < 1 || IsBetterGrade(grade, entry.currentGrade)) entry.currentGrade = grade;
}

void FoodCookbook::Display(const BookRecipe& entry, bool announced) {
    const auto holdsIt = [&entry](const auto& slot) { return slot->Holds(entry.recipe->name); };
    // A dish already on a plate is refreshed there and takes no second one.
    if (std::ranges::any_of(displayCaseItems, holdsIt)) {
        UpdateDisplayCase();
        if (announced) OnShelved.Raise(*entry.recipe);
        return;
    }
    const auto empty = std::ranges::find_if(displayCaseItems, [](const auto& slot) { return slot->Empty(); });
    // With every plate taken, the dish stays off the case and OnShelved is not raised, though its
    // booking stands.
    if (empty == displayCaseItems.end()) return;
    (*empty)->SetFood(*entry.recipe, entry, *recipeDetails);
    if (announced) OnShelved.Raise(*entry.recipe);
}

void FoodCookbook::AnnounceBooking() {
    UpdateStock();
    // DisplayCaseFurniture rebuilds its models from the slots on this event, so the slots must be
    // filled by now.
    OnFinishRecipe.Raise();
    foodManager->OnFinishRecipe.Raise();
}

// Selling

std::vector<const Recipe*> FoodCookbook::GetDisplayCase() const {
    std::vector<const Recipe*> dishes;
    for (const DisplayCaseItem* slot : displayCaseItems)
        if (!slot->Empty()) dishes.push_back(slot->recipe);
    return dishes;
}

void FoodCookbook::BuyFood(const Recipe& recipe, float satisfaction, const std::string& customer) {
    // A dish that has left the case cannot be sold: no money, no event and no change of stock.
    if (std::ranges::none_of(displayCaseItems, [&recipe](const auto& slot) { return slot->Holds(recipe.name); }))
        return;
    int price = recipe.price;
    // These defaults stand when no fresh portion is left: the dish sells at its base price and is
    // reported as stale.
    int grade = RecipeGrade::kStale;
    bool soldOut = false;
    for (BookRecipe& entry : allRecipes) {
        if (entry.name != recipe.name || entry.stock < 1) continue;
        grade = entry.currentGrade;
        price = RecipeGrade::GradedPrice(price, grade);
        // Going from 1 to 0 marks the dish as sold out; going from 2 to 1 does not.
        soldOut = --entry.stock < 1;
    }
    // The cast drops the fraction: a price of 45 at a satisfaction of 0.5 gives 22.5, paid as 22.
    const int amount = static_cast<int>(price * satisfaction);
    UpdateStock();
    moneyLua->AddTakings(static_cast<float>(amount));
    OnSold.Raise(recipe, customer, amount, grade);
    if (soldOut) OnStale.Raise(recipe);
    UpdateDisplayCase();
}

// UpdateStock refreshes the book's rows and panel but not the slots, so a change of stock needs
// this as well.
void FoodCookbook::UpdateDisplayCase() {
    for (DisplayCaseItem* slot : displayCaseItems)
        for (const BookRecipe& entry : allRecipes)
            if (slot->Holds(entry.name)) slot->SetFood(*slot->recipe, entry, *recipeDetails);
}

std::vector<int> FoodCookbook::SaveDisplayCase() const {
    std::vector<int> indices;
    // Subtracting addresses gives the recipe's index, 2 for the third one, so a slot's recipe must
    // point into recipeFile itself. An empty slot saves -1 to keep the later ones in place.
    // Reordering the file changes what a saved index means.
    for (const DisplayCaseItem* slot : displayCaseItems)
        indices.push_back(slot->recipe ? static_cast<int>(slot->recipe - recipeFile->recipes.data()) : -1);
    return indices;
}

void FoodCookbook::LoadDisplayCase(const std::vector<int>& indices) {
    // One index is used for both lists, which must be in the same order, so the shorter one sets
    // the limit.
    const auto known = std::min(std::ssize(recipeFile->recipes), std::ssize(allRecipes));
    // A dish's portions are one stock, so one plate each: older saves could put a dish on two.
    std::vector<bool> shown(known, false);
    // Surplus indices or slots are ignored, and a slot whose index is negative, too large or
    // repeated is left as it was.
    for (std::size_t slot = 0; slot < std::min(indices.size(), displayCaseItems.size()); ++slot)
        if (const int index = indices[slot]; index >= 0 && index < known && !shown[index]) {
            shown[index] = true;
            displayCaseItems[slot]->SetFood(recipeFile->recipes[index], allRecipes[index], *recipeDetails);
        }
}

}  // namespace mirelo
