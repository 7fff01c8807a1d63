/*
 * Follows dishes through the cookbook, from a finished run to stock, display case, sale and save.
 * Finish fills in the manager's results and books the dish; BuyFood then takes a portion, pays the
 * player and raises the sold and stale events. The details panel is read alongside, since it must
 * show the price that a sale starts from. Tests of the menus open the book, let two frames pass
 * and then steer it with taps and pushes.
 */
#include "engine/assets/image.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/book/cookbook_details.h"
#include "game/cooking/book/display_case_item.h"
#include "game/cooking/pieces/ingredient_stock.h"
#include "game/cooking/run/recipe_results.h"
#include "game/input_action.h"
#include "game/items/tools/fps.h"
#include "game/platform/achievement_tracker.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/records/save_food.h"
#include "support/cooking_test.h"

namespace mirelo {
namespace {

using namespace RecipeGrade;
using testing::ElementsAre;

class Cookbook : public CookingTest {
protected:
    // The results must be in place before the dish is added, because the booking reads them from
    // the manager. A skipped run is passed as -1 for both time and score.
    void Finish(int seconds, int score, int grade, int recipe = 0) {
        RecipeResults& results = *manager->results;
        results.resultTime = seconds, results.resultScore = score, results.resultGrade = grade;
        book->AddFinishedFood(Dish(recipe));
    }
    /// Stock, best time, best score, best grade and the stock's grade.
    std::array<int, 5> Records() const {
        return {Entry().stock, Entry().bestTime, Entry().highScore, Entry().bestGrade, Entry().currentGrade};
    }
    // The axis goes back to the centre afterwards, so that the next push counts as a fresh step
    // and not as one long hold.
    void Push(const char* axis, float way) {
        Use<Input>().SetActionValue(axis, way);
        RunFrames();
        Use<Input>().SetActionValue(axis, 0);
        RunFrames(2);
    }
};

TEST(Recipes, EveryIngredientHasAFieldAndAnIcon) {
    EXPECT_EQ(IngredientField(Ingredients::BobaPearl), "Boba Pearl");
    // Pins the number behind the name.
    EXPECT_EQ(IngredientNamed("Batter"), Ingredients{40});
    for (int kind = 0; kind < kIngredientCount; ++kind) EXPECT_TRUE(LoadImage(IngredientIcon(Ingredients{kind}).name));
}

TEST_F(Cookbook, TheOrderOfTheRecipesIsPartOfTheSaveFormat) {
    const char* const kFirst[] = {"Cookie", "Pizza", "Berry Tart"};
    // The display case is saved as recipe indices, so moving a recipe would turn saved dishes into
    // others.
    for (int index = 0; index < std::ssize(kFirst); ++index) EXPECT_EQ(Dish(index).name, kFirst[index]);
    book->recipeFile->CountIngredients();
    EXPECT_THAT(logLines, testing::Contains("Egg 2"));
}

TEST_F(Cookbook, TheSettingUpToolsRenewAMisspeltEntryAndAddATrackerForEveryRecipe) {
    Use<ScriptableRecipes>().recipes[1].name = "Cinnamon Roll";
    Entry(1).name = "Cinnimon Roll";
    Entry(1).stock = 5;
    // An entry whose name differs from the recipe at its index is replaced by a new one, which
    // loses its stock, while entries that match are kept.
    book->FetchRecipes();
    EXPECT_EQ(Entry(1).name, "Cinnamon Roll");
    EXPECT_EQ(Entry(1).recipe, &Dish(1)) << "its own recipe";
    EXPECT_EQ(Entry(1).stock, 0) << "as new";
    EXPECT_EQ(Entry(0).name, "Cookie");

    const std::size_t before = manager->recipes.size();
    manager->FetchRecipes();
    // The trackers are appended behind those already there, one for each recipe, so the last
    // tracker belongs to the last recipe.
    ASSERT_EQ(manager->recipes.size(), before + book->allRecipes.size());
    EXPECT_EQ(manager->recipes.back().recipe, &book->recipeFile->recipes.back());
    EXPECT_EQ(manager->recipes.back().timeGoals, Vec2(120, 200));
}

TEST_F(Cookbook, BookingKeepsTheBestOfEveryRun) {
    Finish(-1, -1, kSkipped);
    EXPECT_THAT(Records(), ElementsAre(0, 0, 0, kSkipped, kSkipped));
    // A skipped run stocks nothing and sets no record, yet the dish now counts as fresh. Types are
    // matched with regard to case, so sweet does not find Sweet.
    EXPECT_TRUE(book->GetFresh("Cookie") && book->GetFreshType("Sweet"));
    EXPECT_FALSE(book->GetFreshType("Fancy") || book->GetFreshType("sweet"));

    Finish(90, 100, kSilver);
    EXPECT_THAT(Records(), ElementsAre(4, 90, 100, kSilver, kSilver));
    Story().SetVariable("BiomesUnlocked", 2.0);
    Finish(60, 80, kGold);
    Finish(200, 150, kBronze);
    // The later two runs add 12 portions to the first 4. The lower time and the higher score win
    // separately, so 60 and 150 come from different runs, and the bronze run does not pull the
    // grade down from gold.
    EXPECT_THAT(Records(), ElementsAre(16, 60, 150, kGold, kGold));

    // A time of zero is lower than 60, but it must not be taken for a record.
    Finish(0, 0, kSilver);
    Finish(-1, -1, kSkipped);
    book->AddUngradedFood(Dish());
    EXPECT_THAT(Records(), ElementsAre(16, 60, 150, kGold, kGold)) << "none of these is a record or a batch";
    Entry().stock = 98;
    Finish(60, 0, kGold);
    // The stock is capped at 100, so a batch on top of 98 is cut short.
    EXPECT_EQ(Entry().stock, 100);
    EXPECT_EQ(book->GetDisplayCase().size(), 1u);
}

// A practice dish still takes its place in the case, but stocks nothing, so nothing says that it went in.
TEST_F(Cookbook, OnlyAGradedRunIsAnnouncedAsShelved) {
    int shelved = 0;
    book->OnShelved.Listen(*book, [&](const Recipe&) { ++shelved; });
    book->AddUngradedFood(Dish());
    EXPECT_EQ(shelved, 0) << "into an empty slot";
    EXPECT_EQ(book->GetDisplayCase().size(), 1u);
    book->AddUngradedFood(Dish());
    EXPECT_EQ(shelved, 0) << "into its own slot";
    Finish(60, 0, kGold);
    EXPECT_EQ(shelved, 1);
}

TEST_F(Cookbook, ASalePaysByGradeAndSatisfactionUntilTheDishIsStale) {
    std::vector<std::string> notices;
    book->OnSold.Listen(*book, [&](const Recipe&, const std::string& who, int amount, int grade) {
        notices.push_back(fmt::format("{} {} {}", who, amount, grade));
    });
    book->OnStale.Listen(*book, [&] { notices.push_back("stale"); });
    const float before = DialogueBridge::Money();
    // Nothing has put this dish in the case yet, so the attempt leaves no notice and pays nothing.
    book->BuyFood(Dish(2), 1, "Kiva");
    Finish(60, 0, kBronze, 2);
    Entry(2).stock = 1;
    book->BuyFood(Dish(2), 1.25f, "Kiva");  // 22 makes 27.5, and 27 makes 33.75
    book->BuyFood(Dish(2), 2, "Tansy");
    EXPECT_THAT(notices, ElementsAre("Kiva 33 2", "stale", "Tansy 44 3"));
    // The two sales add up as 33 + 44 = 77. The second finds no stock, so it pays the plain price
    // of 22 twice, without the grade's bonus.
    EXPECT_EQ(DialogueBridge::Money() - before, 77);
    EXPECT_EQ(Entry(2).stock, 0);
}

// The details panel's price line is the price a sale starts from; only the customer's mood is left to multiply.
TEST_F(Cookbook, ASalePaysThePanelsSalesPriceTimesTheCustomersMood) {
    // The stale flag is expected only for the sale that takes the last portion, not for one that
    // starts with none. A bronze cookie shows 8 x 1.25 = 10, and a mood of 1.25 makes 12.5, of
    // which 12 is paid.
    struct Case {
        int recipe;
        bool made;
        int grade, stock;
        float satisfaction;
        const char* shown;  ///< bonus and sales price
        int money, noticeGrade;
        bool stale;
    };
    // Cookie 8, Pizza 14, Latte 12.
    const Case cases[] = {
        {0, true, kGold, 3, 2, "x2 16", 32, kGold, false},
        {0, true, kBronze, 2, 2, "x1.25 10", 20, kBronze, false},
        {0, true, kBronze, 1, 1.25f, "x1.25 10", 12, kBronze, true},
        {0, true, kGold, 0, 2, "x1 8", 16, kStale, false},
        {0, false, kNotGraded, 0, 1, "x1 8", 8, kStale, false},
        // The half goes before the mood: 17 twice, not 17.5 twice.
        {1, true, kBronze, 5, 2, "x1.25 17.5", 34, kBronze, false},
        {3, true, kSilver, 4, 1.25f, "x1.5 18", 22, kSilver, false},
        // A silver cookie for a favourite: the book says 8 x1.5 = 12, and the sale pays 12 twice.
        {0, true, kSilver, 4, 2, "x1.5 12", 24, kSilver, false},
    };
    // Every dish in the table has to be in the case before it can be sold, and putting recipe i on
    // plate i lets the stale mark be found by the recipe's index.
    book->LoadDisplayCase({0, 1, 2, 3});
    CookbookDetails& details = *book->recipeDetails;
    int paid = 0, grade = 0;
    bool stale = false;
    book->OnSold.Listen(
        *book, [&](const Recipe&, const std::string&, int amount, int notice) { paid = amount, grade = notice; });
    book->OnStale.Listen(*book, [&] { stale = true; });
    for (const Case& sale : cases) {
        BookRecipe& entry = Entry(sale.recipe);
        entry.made = sale.made, entry.currentGrade = sale.grade, entry.stock = sale.stock;
        details.SetRecipe(Dish(sale.recipe), entry);
        EXPECT_EQ(details.bonus->text + " " + details.salesPrice->text, sale.shown) << sale.shown;

        // Reset to values that no sale here reports, so an event that failed to fire cannot pass
        // on the figures of the sale before.
        paid = -1, grade = -1, stale = false;
        const float before = DialogueBridge::Money();
        book->BuyFood(Dish(sale.recipe), sale.satisfaction, "Kiva");
        EXPECT_EQ(DialogueBridge::Money() - before, sale.money) << sale.shown;
        EXPECT_EQ(paid, sale.money) << sale.shown;
        EXPECT_EQ(grade, sale.noticeGrade) << sale.shown;
        EXPECT_EQ(stale, sale.stale) << sale.shown;
        EXPECT_EQ(entry.stock, std::max(sale.stock - 1, 0)) << sale.shown;
        // Slot i holds recipe i; with nothing fresh the case says the dish sells on stale.
        EXPECT_EQ(book->displayCaseItems[sale.recipe]->staleMark->ActiveSelf(), entry.stock < 1) << sale.shown;
    }
}

TEST_F(Cookbook, ASaleWhileTheBookIsOpenRepricesTheChosenDish) {
    Finish(60, 0, kGold);
    Entry().stock = 1;
    book->OpenCookbook();
    RunFrames(2);
    CookbookDetails& details = *book->recipeDetails;
    EXPECT_EQ(details.bonus->text + " " + details.salesPrice->text, "x2 16");
    book->BuyFood(Dish(), 1, "Kiva");
    // Read straight after the sale with no frame in between, so the panel has to be refreshed by
    // the sale itself. The last gold cookie has gone, and with it the bonus, so 16 falls back to
    // 8.
    EXPECT_EQ(details.bonus->text + " " + details.salesPrice->text, "x1 8");
    EXPECT_TRUE(details.staleNote->ActiveSelf());
    EXPECT_EQ(details.current_Grade->sprite, details.none);
}

TEST_F(Cookbook, CompletingTheBookIsReportedOnce) {
    std::vector<int> reports;
    AchievementTracker::AT()->OnUnlock.Listen(*book, [&](int number) { reports.push_back(number); });
    // An unknown name is ignored and does not count towards completing the book.
    book->UnlockRecipe("No Such Dish");
    EXPECT_TRUE(reports.empty());
    // The second round unlocks what is already unlocked, and the completed book must not be
    // reported again.
    for (int twice = 0; twice < 2; ++twice)
        for (const BookRecipe& entry : book->allRecipes) book->UnlockRecipe(entry.name);
    EXPECT_THAT(reports, ElementsAre(11));

    NewObject().Add<fps>().test();
    AchievementTracker::AT()->UnlockAchievement(14);
    // Between them, the two calls above add one more report of 11 and one logged error, which is
    // collected below.
    EXPECT_THAT(reports, ElementsAre(11, 11));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Cookbook, ARecordOfAnotherLengthOrWithBadIndicesIsAppliedAsFarAsItGoes) {
    auto& saver = *FindComponent<SaveFood>();
    saver.ApplyData(R"({"unlocked":[true,true],"made":[true,true],"displayCase":[1,-1,999,-7,0,-1,0,0],
        "freshStock":[5000,3],"highScore":[1,2],"bestTime":[125,0],"bestGrade":[0,7],"currentGrade":[5,1]})");
    // The case has six plates, so the last two numbers are dropped, and indices that fit no recipe
    // become empty plates.
    EXPECT_THAT(book->SaveDisplayCase(), ElementsAre(1, -1, -1, -1, 0, -1));
    // The stock of 5000 is cut to 100, while the other values arrive as saved.
    EXPECT_THAT(Records(), ElementsAre(100, 125, 1, kGold, 5));
    // The lists cover two recipes only, and those beyond them keep their state.
    EXPECT_FALSE(Entry(2).unlocked);
    EXPECT_EQ(Deserialize<FoodData>(saver.RecordData()).freshStock[1], 3);

    CookbookDetails& details = *book->recipeDetails;
    details.SetRecipe(Dish(1), Entry(1));
    // Silver pizza makes 14 x 1.5 = 21, and a best time of 0 means none has been set.
    EXPECT_EQ(details.bonus->text + " " + details.salesPrice->text + " " + details.best_Time->text, "x1.5 21 -:--");
    details.SetRecipe(Dish(), Entry());
    // The saved grade of 5 earns no bonus despite the full stock, and 125 seconds read as 2:05.
    EXPECT_EQ(details.bonus->text + " " + details.salesPrice->text + " " + details.best_Time->text, "x1 8 2:05");
    EXPECT_EQ(details.current_Grade->sprite, details.none);
}

TEST_F(Cookbook, OnlyADishMadeBeforeWithNothingFreshIsSaidToBeStale) {
    CookbookDetails& details = *book->recipeDetails;
    struct Case {
        bool made;
        int stock;
        bool stale;
    };
    // The grade stays silver throughout, so the price turns on the stock alone: 8 x 1.5 = 12 with
    // portions left, 8 without. The note also needs the dish to have been made before.
    for (const auto [made, stock, stale] : {Case{false, 0, false}, {true, 0, true}, {true, 3, false}}) {
        Entry().made = made, Entry().stock = stock, Entry().currentGrade = kSilver;
        details.SetRecipe(Dish(), Entry());
        EXPECT_EQ(details.staleNote->ActiveSelf(), stale) << made << " " << stock;
        EXPECT_EQ(details.salesPrice->text, stock > 0 ? "12" : "8") << "the note tells why the bonus went";
    }
}

TEST_F(Cookbook, AnEmptyBookOpensAndStartsNothing) {
    Entry().unlocked = false;
    book->OpenCookbook();
    RunFrames(2);
    // With nothing unlocked there is no dish to choose, so none of these may start a game or fail,
    // and the book must end on the page at index 2.
    for (const char* action : {InputAction::UISubmit, InputAction::UIOption, InputAction::UITabLeft}) Tap(action);
    EXPECT_TRUE(book->pages[2]->ActiveSelf());
    EXPECT_FALSE(manager->playingGame);
    Tap(InputAction::UICancel);
    // Closing the book has to leave time running at its normal speed.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Cookbook, TheCaseMenuStopsAtItsEdgesAndClearsAndPlaces) {
    Finish(60, 0, kGold);
    book->OpenCookbook();
    RunFrames(2);
    // The first tap opens the case menu and the second clears the chosen plate.
    Tap(InputAction::UIOption);
    Tap(InputAction::UIOption);
    // The plates lie three across and two down, so three pushes each way overshoot both edges.
    // Stopping there leaves the last plate, index 5, chosen.
    for (int times = 0; times < 3; ++times) Push(InputAction::MoveHorizontal, 1), Push(InputAction::MoveVertical, -1);
    Tap(InputAction::UISubmit);
    EXPECT_THAT(book->SaveDisplayCase(), ElementsAre(-1, -1, -1, -1, -1, 0));
    // Submitting in this menu places the dish and must not start cooking it.
    EXPECT_FALSE(manager->playingGame);
}

// The case sells from one stock per dish: a plate more would show its portions twice over.
TEST_F(Cookbook, PuttingADishOnAnotherPlateMovesItThere) {
    Finish(60, 0, kGold);
    ASSERT_THAT(book->SaveDisplayCase(), ElementsAre(0, -1, -1, -1, -1, -1));
    const int portions = Entry().stock;
    book->OpenCookbook();
    RunFrames(2);
    Tap(InputAction::UIOption);
    // Two steps right from plate 0 lead to plate 2.
    for (int times = 0; times < 2; ++times) Push(InputAction::MoveHorizontal, 1);
    Tap(InputAction::UISubmit);
    EXPECT_THAT(book->SaveDisplayCase(), ElementsAre(-1, -1, 0, -1, -1, -1));
    EXPECT_EQ(book->GetDisplayCase().size(), 1u);
    // Moving a dish must neither use up portions nor add any.
    EXPECT_EQ(Entry().stock, portions);
}

TEST_F(Cookbook, ASaveWithOneDishOnTwoPlatesShowsItOnTheFirst) {
    // Plates 2 and 4 repeat dishes already shown on plates 0 and 1, so both are emptied. The list
    // is one short, which leaves the sixth plate empty.
    book->LoadDisplayCase({1, 0, 1, -1, 0});
    EXPECT_THAT(book->SaveDisplayCase(), ElementsAre(1, 0, -1, -1, -1, -1));
}

}  // namespace
}  // namespace mirelo
