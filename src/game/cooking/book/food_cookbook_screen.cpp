// The open cookbook: its pages, and the menu of the display case.

#include <algorithm>

#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/cooking/book/cookbook_details.h"
#include "game/cooking/book/display_case_item.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/input_action.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/player/char_controller.h"
#include "game/player/use_object.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr int kSlotsPerShelf = 3;
constexpr Color kFreshColor{0.5f, 1, 0.5f};
constexpr Color kStaleColor{1, 0.5f, 0.5f};
constexpr Color kUnmadeColor{0.5f, 0.5f, 0.5f};

// Whether the dish was made is tested first, so one never cooked reads as not made, and not as
// stale.
void ShowStockOf(const BookRecipe& entry, UiText& label) {
    const bool fresh = entry.stock >= 1;
    label.color = !entry.made ? kUnmadeColor : fresh ? kFreshColor : kStaleColor;
    label.text = !entry.made ? Translate("Not made yet")
                 : fresh     ? TranslateCounted("Fresh stock", entry.stock)
                             : Translate("stale");
}

}  // namespace

void FoodCookbook::OnCreate() {
    // Each button passes its own index, so a click can place a dish without moving the marker
    // there first.
    for (int slot = 0; slot < std::ssize(displayCaseItems); ++slot)
        displayCaseItems[slot]->button->OnClick.Listen(*this, &FoodCookbook::SetCaseSlot, slot);
    // While no rows exist yet, this clears the selection and hides the details until OpenCookbook
    // builds them.
    SetPage(0);
}

void FoodCookbook::OpenCookbook() {
    // The slowed time, the background and the player's pause last until CloseCookbook undoes them,
    // so each way out of the book must go through it.
    Time::SetScale(screen_time::kNotice);
    BG->SetActive(true);
    MireloGlobal::player()->Pause();
    Owner().SetActive(true);
    GetUnlockedRecipes();
    // Selects a row among the new buttons, as GetUnlockedRecipes has just destroyed the old ones.
    Move(0);
    // The button that opens the book also turns its pages.
    caseCloseFrame = true;
}

void FoodCookbook::CloseCookbook() {
    // Done while the book is still active, because closing the case menu selects a recipe row
    // again.
    if (displayCaseOpen) CloseDisplayCase();
    Time::SetScale(1);
    BG->SetActive(false);
    cookbookObject->StopImmediate(nullptr);
    cookbookObject->Owner().SetActive(false);
    MireloGlobal::player()->UnPause();
    Owner().SetActive(false);
}

void FoodCookbook::PutAway() {
    CloseCookbook();
    // CloseCookbook has switched this object off. Only putting the book away brings it back;
    // starting a recipe leaves it off.
    cookbookObject->Owner().SetActive(true);
}

void FoodCookbook::StartSelected() {
    // When StartRecipe returns false, the book stays open.
    if (currentRecipe && recipeManager->StartRecipe(*currentRecipe)) CloseCookbook();
}

// Rows

void FoodCookbook::GetUnlockedRecipes() {
    // Each list is emptied as its buttons go, so ShowStock never writes to a label of a destroyed
    // row.
    for (auto& rows : pageLists)
        for (const Row& row : std::exchange(rows, {})) {
            row.button->Owner().SetActive(false);
            Destroy(row.button->Owner());
        }
    for (const BookRecipe& entry : allRecipes)
        if (entry.unlocked) AddRow(*entry.recipe);
    ShowStock();
}

void FoodCookbook::AddRow(const Recipe& recipe) {
    // The food type serves as the page index, so its values must run from 0 to kFoodTypeCount - 1.
    const auto itsPage = static_cast<std::size_t>(recipe.foodType);
    SceneObject& row = listPrefab.Instantiate(pageParents[itsPage]);
    row.name = recipe.name;
    row.Require("Name").Require<UiText>().text = Translate(recipe.name);
    row.Require("Picture").Require<UiImage>().sprite = recipe.sprite;
    auto& button = row.Require<UiButton>();
    button.colors.normal = pageColors[itsPage];
    // The handler holds the recipe by reference and the row keeps its address, so the recipe must
    // outlive both.
    button.OnClick.Listen(*this, [this, &recipe] { SetRecipe(recipe); });
    pageLists[itsPage].push_back({&recipe, button, row.Require("Stock").Require<UiText>()});
}

void FoodCookbook::UpdateStock() {
    const bool noRows = std::ranges::all_of(pageLists, [](const auto& rows) { return rows.empty(); });
    // GetUnlockedRecipes ends with ShowStock, so both branches refresh the labels. Once there are
    // rows, a newly unlocked recipe gets its own only when the book is next opened.
    noRows ? GetUnlockedRecipes() : ShowStock();
}

void FoodCookbook::ShowStock() {
    for (std::size_t index = 0; index < pageLists.size(); ++index) {
        bool anyUnmade = false;
        for (const Row& row : pageLists[index]) {
            // Entry searches by the entry's name, so that must equal its recipe's name, or there
            // is nothing to dereference.
            const BookRecipe& entry = *Entry(row.recipe->name);
            ShowStockOf(entry, *row.stockText);
            anyUnmade |= !entry.made;
        }
        // One unmade dish is enough to mark its page.
        pageNewNotify[index]->SetActive(anyUnmade);
    }
    // Customers still buy while the book is open: the panel prices what is left, not what was there.
    if (currentRecipe) recipeDetails->SetRecipe(*currentRecipe, *Entry(currentRecipe->name));
}

void FoodCookbook::SetPage(int newPage) {
    // The tab keys pass page + 1 and page - 1 unchecked, so the number is wrapped before it
    // indexes the arrays.
    page = WrapIndex(newPage, kFoodTypeCount);
    for (int index = 0; index < kFoodTypeCount; ++index) pages[index]->SetActive(index == page);
    // The old row number may not exist on the new page.
    current = 0;
    Move(0);
    OnPageChange.Raise(page);
}

void FoodCookbook::Move(int direction) {
    const auto& rows = pageLists[page];
    if (rows.empty()) {
        // With no recipe chosen, StartSelected does nothing and SelectedIsMade is false.
        currentRecipe = nullptr;
        displayCaseControl->SetActive(false);
        if (cookControl) cookControl->SetActive(false);
        return recipeDetails->Owner().SetActive(false);
    }
    // Up is positive and rows count downwards, hence the minus: from row 3, a direction of 1 gives
    // row 2. A direction of 0 selects the current row again, without a sound. SetRecipe then
    // stores the new position.
    const Row& row = rows[WrapIndex(current - direction, static_cast<int>(rows.size()))];
    row.button->Select();
    SetRecipe(*row.recipe);
    if (direction != 0) PlayInterfaceSound("Move");
}

void FoodCookbook::SetRecipe(const Recipe& recipe) {
    const auto& rows = pageLists[page];
    // Rows are matched by the recipe's address. A mouse click arrives here without Move, so
    // `current` must follow it for the next key press to start from the clicked row.
    if (const auto row = std::ranges::find(rows, &recipe, &Row::recipe); row != rows.end())
        current = static_cast<int>(row - rows.begin());
    currentRecipe = &recipe;
    displayCaseControl->SetActive(SelectedIsMade());
    if (cookControl) cookControl->SetActive(true);
    recipeDetails->Owner().SetActive(true);
    recipeDetails->SetRecipe(recipe, *Entry(recipe.name));
}

void FoodCookbook::SetScroll() {
    if (pageLists[page].empty()) return;
    const UiButton& row = *pageLists[page][current].button;
    if (auto* view = row.Owner().GetInParents<UiScrollView>()) view->ScrollTo(row.Box());
}

bool FoodCookbook::SelectedIsMade() const {
    return currentRecipe && Entry(currentRecipe->name)->made;
}

// Input

void FoodCookbook::OnFrame() {
    // Drops one frame of input, so that the press that opened the book or placed a dish is not
    // read again as a new command.
    if (std::exchange(caseCloseFrame, false)) return;
    const int vertical = RepeatedSteps(InputAction::MoveVertical);
    displayCaseOpen ? ReadCaseInput(RepeatedSteps(InputAction::MoveHorizontal), vertical) : ReadBookInput(vertical);
}

void FoodCookbook::ReadBookInput(int vertical) {
    // A page without recipes has nothing to choose: left alone, the selection would fall to a display-case slot.
    if (pageLists[page].empty()) Use<UiSystem>().Select(nullptr);
    const Input& input = Use<Input>();
    // A page change, a start or a cancel ends the frame's input, so two of them never act
    // together.
    if (input.Pressed(InputAction::UITabRight)) return SetPage(page + 1);
    if (input.Pressed(InputAction::UITabLeft)) return SetPage(page - 1);
    if (vertical != 0) Move(vertical);
    if (input.Pressed(InputAction::UISubmit)) return StartSelected();
    if (Use<UiSystem>().TakeCancel()) return PutAway();
    if (input.Pressed(InputAction::UIOption) && SelectedIsMade()) OpenDisplayCase();
}

void FoodCookbook::ReadCaseInput(int horizontal, int vertical) {
    if (horizontal != 0 || vertical != 0) MoveDisplayCase(horizontal, vertical);
    if (Use<Input>().Pressed(InputAction::UIOption)) RemoveDisplayItem();
    if (Use<UiSystem>().TakeCancel()) CloseDisplayCase();
}

// The display case

void FoodCookbook::OpenDisplayCase() {
    UpdateStock();
    displayCaseOpen = true;
    // ReadBookInput opens the menu only for a made dish, so currentRecipe is set here.
    displayMarker->GetInChildren<UiImage>(Inactive::Include)->sprite = currentRecipe->sprite;
    displayMarker->SetActive(true);
    displayTint->SetActive(true);
    OnCaseMenu.Raise(true);
    HighlightSlot();
}

void FoodCookbook::CloseDisplayCase() {
    // Makes the café's case rebuild its models. RemoveDisplayItem relies on this, as it raises no
    // event of its own.
    OnFinishRecipe.Raise();
    displayCaseOpen = false;
    displayMarker->SetActive(false);
    displayTint->SetActive(false);
    OnCaseMenu.Raise(false);
    // Takes the selection from the slot's button back to the recipe's row.
    Move(0);
}

void FoodCookbook::MoveDisplayCase(int horizontal, int vertical) {
    // Six slots make 6 / 3 = 2 shelves. From slot 4, shelf 1 and place 1, a vertical step of 1
    // leads to shelf 0, so slot 1. The clamps stop at the edges without wrapping, and need at
    // least one full shelf for a valid range.
    const int shelves = static_cast<int>(displayCaseItems.size()) / kSlotsPerShelf;
    const int shelf = std::clamp(displayCaseCurrent / kSlotsPerShelf - vertical, 0, shelves - 1);
    const int place = std::clamp(displayCaseCurrent % kSlotsPerShelf + horizontal, 0, kSlotsPerShelf - 1);
    displayCaseCurrent = shelf * kSlotsPerShelf + place;
    HighlightSlot();
    PlayInterfaceSound("Move");
}

void FoodCookbook::HighlightSlot() {
    DisplayCaseItem& slot = *displayCaseItems[displayCaseCurrent];
    slot.button->Select();
    // The marker keeps its offset within its parent, so it moves along to the new slot.
    displayMarker->SetParent(&slot.Owner(), Keep::LocalPose);
}

void FoodCookbook::SetCaseSlot(int index) {
    displayCaseCurrent = index;
    SetDisplayItem();
}

// A dish's portions are one stock: put on another plate, they move there, so the case never shows them twice.
void FoodCookbook::SetDisplayItem() {
    if (!SelectedIsMade()) return;
    // Clearing comes before placing, or the dish would be wiped from its new plate too.
    for (const Ref<DisplayCaseItem>& slot : displayCaseItems)
        if (slot->Holds(currentRecipe->name)) slot->ClearFood();
    // Whatever dish was on this plate is replaced, losing its place but not its stock.
    displayCaseItems.at(displayCaseCurrent)->SetFood(*currentRecipe, *Entry(currentRecipe->name), *recipeDetails);
    UpdateStock();
    foodManager->OnFinishRecipe.Raise();
    CloseDisplayCase();
    // The press that placed the dish could otherwise count as a submit in the book and start the
    // recipe.
    caseCloseFrame = true;
}

void FoodCookbook::RemoveDisplayItem() {
    // Only the plate is emptied: the dish keeps its stock and records, and the menu stays open.
    displayCaseItems[displayCaseCurrent]->ClearFood();
    UpdateStock();
}

}  // namespace mirelo
