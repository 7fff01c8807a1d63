#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/cooking/recipe.h"

namespace mirelo {

class CookbookDetails;
class DialogueBridge;
class DisplayCaseItem;
class FoodManager;
class RecipeManager;
class UiButton;
class UiScrollView;
class UiText;
class UseObject;

/// What the player has of one recipe.
struct BookRecipe {
    std::string name;
    const Recipe* recipe = nullptr;
    bool unlocked = false;
    bool made = false;  ///< a skipped run counts too
    int stock = 0;      ///< fresh portions
    int highScore = 0;
    int bestTime = 0;  ///< seconds; 0 for none
    int bestGrade = RecipeGrade::kNotGraded;
    int currentGrade = RecipeGrade::kNotGraded;  ///< of the stock
};

/// The café's recipes, stock and display case (food_cookbook.cpp), and the screen that shows them
/// (food_cookbook_screen.cpp). Its object is active only while the book is open: reach it through
/// `MireloGlobal::food()->cookBook`.
class FoodCookbook : public Component {
public:
    // Recipes

    void UnlockRecipe(const std::string& name);
    bool CheckUnlocked(std::string_view name) const;
    void UnlockAll();
    /// Records the achievement of knowing every recipe.
    void CompleteKitchen();
    /// The dish is known and has been made.
    bool GetFresh(std::string_view name) const;
    /// The same for any dish that is "Sweet", "Savory" or "Fancy"; false for any other text.
    bool GetFreshType(std::string_view typeName) const;
    /// Null when there is none.
    const BookRecipe* Entry(std::string_view name) const;
    /// A development aid: renews the entry of a recipe whose name was once misspelt.
    void FetchRecipes();

    // Stock and sales

    /// Books the run that the results panel has just graded.
    void AddFinishedFood(const Recipe& recipe);
    /// Books a dish that nobody graded: it counts as made, and its stock and records stay as they are; since it stocks
    /// nothing, it raises no `OnShelved`.
    void AddUngradedFood(const Recipe& recipe);
    /// The dishes on show, in slot order.
    std::vector<const Recipe*> GetDisplayCase() const;
    void BuyFood(const Recipe& recipe, float satisfaction, const std::string& customer);
    void UpdateDisplayCase();
    std::vector<int> SaveDisplayCase() const;
    void LoadDisplayCase(const std::vector<int>& indices);

    // The screen

    void OpenCookbook();
    void CloseCookbook();
    /// Closes the book and leaves it lying ready.
    void PutAway();
    void StartSelected();
    void UpdateStock();
    void SetPage(int newPage);
    void SetRecipe(const Recipe& recipe);
    void SetCaseSlot(int index);
    void SetScroll();

    void OnCreate() override;
    void OnFrame() override;

    int maxStock = 100;
    Ref<DialogueBridge> moneyLua;
    Ref<ScriptableRecipes> recipeFile;
    Ref<FoodManager> foodManager;
    Ref<RecipeManager> recipeManager;
    Ref<CookbookDetails> recipeDetails;
    std::vector<BookRecipe> allRecipes;  ///< in the order of `recipeFile`
    std::vector<Ref<DisplayCaseItem>> displayCaseItems;
    bool firstCheck = true;

    /// A dish was booked, or the display case may have changed.
    Event<> OnFinishRecipe;
    Event<const std::string&> OnUnlock;
    /// With the customer, the money paid and the grade.
    Event<const Recipe&, const std::string&, int, int> OnSold;
    /// After `OnSold`, when that was the last fresh portion.
    Event<const Recipe&> OnStale;
    /// A dish just made went into the display case by itself: into its slot there, or the first empty one.
    Event<const Recipe&> OnShelved;

    Ref<UseObject> cookbookObject;
    Template listPrefab;  ///< a button with "Name", "Stock" and "Picture" below it
    std::array<Ref<SceneObject>, kFoodTypeCount> pages;
    std::array<Ref<SceneObject>, kFoodTypeCount> pageParents;
    std::array<Ref<SceneObject>, kFoodTypeCount> pageNewNotify;
    std::array<Color, kFoodTypeCount> pageColors;
    Ref<SceneObject> BG;
    Ref<SceneObject> displayTint;
    Ref<SceneObject> displayMarker;
    Ref<SceneObject> displayCaseControl;
    /// The hint to cook, shown only while a recipe is chosen: an empty page has nothing to cook.
    Ref<SceneObject> cookControl;
    Event<int> OnPageChange;
    /// With whether the display case's menu is open now.
    Event<bool> OnCaseMenu;

private:
    struct Row {
        const Recipe* recipe;
        Ref<UiButton> button;
        Ref<UiText> stockText;
    };

    bool IsFresh(const BookRecipe& entry) const;
    void Book(BookRecipe& entry, int seconds, int score, int grade) const;
    /// Marks the entry made and shows it in the case; `announced` raises `OnShelved`, for a graded run.
    void Shelve(const Recipe& recipe, bool announced);
    void Display(const BookRecipe& entry, bool announced);
    void AnnounceBooking();

    void GetUnlockedRecipes();
    void AddRow(const Recipe& recipe);
    void ShowStock();
    void Move(int direction);
    void ReadBookInput(int vertical);
    void ReadCaseInput(int horizontal, int vertical);
    bool SelectedIsMade() const;
    void OpenDisplayCase();
    void CloseDisplayCase();
    void MoveDisplayCase(int horizontal, int vertical);
    void HighlightSlot();
    void SetDisplayItem();
    void RemoveDisplayItem();

    std::array<std::vector<Row>, kFoodTypeCount> pageLists;
    int page = 0;
    int current = 0;
    const Recipe* currentRecipe = nullptr;
    bool displayCaseOpen = false;
    int displayCaseCurrent = 0;
    bool caseCloseFrame = false;
};

}  // namespace mirelo
