/*
 * Checks what a customer buys at the café counter, what it costs, and how the notice of the sale
 * is shown. A sale starts with CafeSales::Use on a customer's object; the cookbook reports it
 * through OnSold, and FoodSoldDisplay adds a notice as its last child, which is where the tests
 * look for it. The later tests call NewItem directly and follow a notice through its time on
 * screen, including while the cookbook covers it.
 */
#include "game/cooking/sales/cafe_sales.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/sales/food_sold_display.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using CafeSalesTest = GameTest;
using namespace RecipeGrade;

// Marks a dish as sold out in the table of grades below. It is not given to the recipe as a grade,
// but turned into a stock of 0.
constexpr int kSoldOut = kStale;

// The notice says why a sale paid more than the book's price for its grade, in the book's terms.
TEST_F(CafeSalesTest, ACustomerBuysTheFavouriteThenTheFinestThenTheirTaste) {
    // On display: Cookie (Sweet, 8), Pizza (Savory, 14), Berry Tart (Fancy, 22).
    const struct {
        // A favourite is bought even when sold out, at twice its price: a sold-out Cookie costs
        // its base 8 x 2 = 16. Without a favourite the finest dish goes first, and of two golds
        // the earlier one, so Pizza wins over Berry Tart.
        const char* favourite;
        // Taste adds a quarter when the dish bought is of that kind: a silver Cookie at 12 becomes
        // 15. It also picks the dish when nothing is finer than bronze, where 22 x 1.25 = 27.5 is
        // paid as 27. The comparison minds capitals, so "sweet" earns nothing extra.
        const char* taste;
        // In the order of the display: Cookie, Pizza, Berry Tart. Bronze sells at the base price,
        // silver at one and a half times and gold at twice, so a gold Pizza costs 28 with no
        // favourite involved.
        std::array<int, 3> grades;
        const char* bought;
        const char* why;
    } cases[] = {
        {"Pizza", "Sweet", {kGold, kSoldOut, kGold}, "Pizza for 28", "Their favourite: 14 x2"},
        {"Cookie", "Savory", {kSilver, kGold, kGold}, "Cookie for 24", "Their favourite: 12 x2"},
        {"Cookie", "Savory", {kSoldOut, kGold, kGold}, "Cookie for 16", "Their favourite: 8 x2"},
        {"", "Fancy", {kSilver, kGold, kGold}, "Pizza for 28", ""},
        {"", "Sweet", {kSilver, kBronze, kSoldOut}, "Cookie for 15", "Their kind of dish: 12 x1.25"},
        {"", "sweet", {kSilver, kBronze, kSoldOut}, "Cookie for 12", ""},
        {"", "Fancy", {kBronze, kBronze, kSoldOut}, "Berry Tart for 27", "Their kind of dish: 22 x1.25"},
    };
    EnterWorld();
    // The café opened with a first sale, so it serves with the player away.
    Story().SetVariable("dishesSold", 1);
    auto& counter = *FindComponent<CafeSales>();
    SceneObject& customer = *MireloGlobal::npc()->GetNPC("Oliver")->NPCRoot;
    FoodCookbook& book = *counter.cookBook;
    const auto& notices = *FindComponent<FoodSoldDisplay>();
    std::string bought;
    // The text is not cleared between cases. Neighbouring rows expect different sales, so one that
    // never happened would still show up as the wrong text.
    book.OnSold.Listen(counter, [&](const Recipe& dish, const std::string&, int money, int) {
        bought = fmt::format("{} for {}", dish.name, money);
    });
    // Nothing is on display yet, so this visit must not sell anything.
    counter.Use(customer);
    EXPECT_EQ(bought, "");

    book.LoadDisplayCase({0, 1, 2});
    for (const auto& sale : cases) {
        Story().SetActorField("Oliver", "FavoriteFood", sale.favourite);
        Story().SetActorField("Oliver", "FoodType", sale.taste);
        for (int i = 0; i < 3; ++i) {
            // Set again for every case, so earlier sales cannot run a dish out.
            book.allRecipes[i].stock = sale.grades[i] == kSoldOut ? 0 : 2;
            // A sold-out dish keeps gold as its grade on purpose: the price must fall to the base
            // all the same, so the favourite Cookie brings 16 and not 32.
            book.allRecipes[i].currentGrade = sale.grades[i] == kSoldOut ? kGold : sale.grades[i];
        }
        counter.Use(customer);
        EXPECT_EQ(bought, sale.bought);
        const SceneObject& why = notices.Owner().Children().back()->Require("Why");
        // An inactive line counts as empty, so a sale at the plain price has to hide the reason
        // altogether.
        EXPECT_EQ(why.ActiveSelf() ? why.Require<UiText>().text : "", sale.why) << sale.bought;
    }
}

TEST_F(CafeSalesTest, ANoticeHasAStarForAnyGradeAndGoesByItself) {
    EnterWorld();
    auto& notices = *FindComponent<FoodSoldDisplay>();
    // Neither of these is bronze, silver or gold, and both must still show a star, the one at
    // index 3.
    for (const int grade : {kSkipped, kNotGraded}) {
        notices.NewItem(*Use<ScriptableRecipes>().Find("Cookie"), "Kiva", 8, grade);
        EXPECT_EQ(notices.Owner().Children().back()->Require("Grade").Require<UiImage>().sprite, notices.stars[3]);
    }
    RunSeconds(notices.saleSeconds + 0.1f);
    EXPECT_TRUE(notices.Owner().Children().empty());
}

TEST_F(CafeSalesTest, ANoticeSaysWhereSheWasAndTheMoneyRisesOnlyWhereSheCouldSeeIt) {
    const struct {
        SaleView view;
        const char* line;
        bool rises;
    } cases[] = {
        {SaleView::Seen, "", true},
        {SaleView::Busy, "", true},
        {SaleView::Cooking, "Sold while you were cooking", true},
        {SaleView::Upstairs, "Sold while you were upstairs", false},
        {SaleView::Out, "Sold while you were out", false},
    };
    EnterWorld();
    auto& notices = *FindComponent<FoodSoldDisplay>();
    SceneObject& money = notices.byTheCase->Owner();
    for (const auto& sale : cases) {
        notices.view = [&sale] { return sale.view; };
        // Switched off by hand before each sale. Otherwise the money shown by an earlier round
        // would still be up, and the rounds that expect none would fail.
        money.SetActive(false);
        notices.NewItem(*Use<ScriptableRecipes>().Find("Cookie"), "Kiva", 8, kGold);
        SceneObject& away = notices.Owner().Children().back()->Require("Away");
        EXPECT_EQ(away.ActiveSelf() ? away.Require<LocalizedText>().Field() : "", sale.line);
        EXPECT_EQ(money.ActiveSelf(), sale.rises) << sale.line;
    }
    // Still the text of the last sale that showed it.
    EXPECT_EQ(money.Require<UiText>().text, "+$8");
}

TEST_F(CafeSalesTest, TheSaleAndTheLastFreshOneNameTheDishInHerLanguage) {
    const struct {
        const char* language;
        bool stale;
        // The dish's name is translated along with the sentence around it, so German has Keks and
        // not Cookie.
        const char* what;
    } cases[] = {
        {"en", false, "Cookie sold"},
        {"en", true, "No fresh Cookie left: the rest sell stale, at their base price, until you cook more"},
        {"de", false, "Keks verkauft"},
        {"ja", true, "できたての クッキーは うりきれ。また つくるまで、つくりおきを もとの ねだんで うるよ"},
    };
    EnterWorld();
    auto& notices = *FindComponent<FoodSoldDisplay>();
    const Recipe& cookie = *Use<ScriptableRecipes>().Find("Cookie");
    for (const auto& notice : cases) {
        Use<Localization>().SetLanguage(notice.language);
        notice.stale ? notices.StaleNotify(cookie) : notices.NewItem(cookie, "Kiva", 8, kGold);
        EXPECT_EQ(notices.Owner().Children().back()->Require("What").Require<UiText>().text, notice.what);
    }
}

TEST_F(CafeSalesTest, AClosedCounterSellsNothing) {
    EnterWorld();
    auto& counter = *FindComponent<CafeSales>();
    int sales = 0;
    counter.cookBook->OnSold.Listen(counter, [&sales](const Recipe&, const std::string&, int, int) { ++sales; });
    counter.cookBook->LoadDisplayCase({0});
    // Closed first, then open, with the same customer and dish: a total of one shows that only the
    // open counter sold.
    for (const bool open : {false, true}) {
        counter.open = [open] { return open; };
        counter.Use(*MireloGlobal::npc()->GetNPC("Oliver")->NPCRoot);
    }
    EXPECT_EQ(sales, 1);
}

// She had the bag open as the customer came: the customer stands at the counter, and pays once she can see it, or
// nothing if her plan takes her on meanwhile.
TEST_F(CafeSalesTest, ACustomerWaitsAtTheCounterToPayUntilSheIsFree) {
    EnterWorld();
    Story().SetVariable("dishesSold", 1);
    auto& counter = *FindComponent<CafeSales>();
    SceneObject& customer = *MireloGlobal::npc()->GetNPC("Oliver")->NPCRoot;
    int sales = 0;
    counter.cookBook->OnSold.Listen(counter, [&sales](const Recipe&, const std::string&, int, int) { ++sales; });
    counter.cookBook->LoadDisplayCase({0});
    bool busy = true;
    // Stands in for her being busy. It reads the variable each time it is asked, so clearing busy
    // later lets the waiting customer pay.
    counter.waitToPay = [&busy] { return busy; };
    // The count runs on over both rounds. The first must sell nothing, so the one sale expected at
    // the end belongs to the second.
    for (const bool takenOn : {true, false}) {
        busy = true;
        counter.Use(customer);
        RunSeconds(2);
        EXPECT_EQ(sales, 0) << "while she is busy";
        EXPECT_TRUE(counter.inUse) << "the counter kept for the one waiting";
        // The customer is taken away while she is still busy; after busy is cleared the sale would
        // go through before the stop.
        if (takenOn) counter.Stop(customer);
        busy = false;
        RunFrames(2);
        EXPECT_EQ(sales, takenOn ? 0 : 1) << (takenOn ? "taken on unserved" : "once she is free");
    }
}

TEST_F(CafeSalesTest, ANoticeWaitsBehindTheCookbookUntilItCanBeSeen) {
    EnterWorld();
    auto& notices = *FindComponent<FoodSoldDisplay>();
    FoodCookbook& book = *MireloGlobal::food()->cookBook;
    book.OpenCookbook();
    RunFrames(2);
    notices.NewItem(*Use<ScriptableRecipes>().Find("Cookie"), "Kiva", 8, kGold);
    // Longer than a notice lasts, yet it must still be there: time spent hidden behind the
    // cookbook does not use it up.
    RunSeconds(notices.saleSeconds + 1);
    ASSERT_EQ(notices.Owner().Children().size(), 1u);
    EXPECT_FALSE(notices.Owner().Children().back()->ActiveSelf());

    book.CloseCookbook();
    RunFrames(2);
    EXPECT_TRUE(notices.Owner().Children().back()->ActiveSelf());
    // Its full time starts only now that it can be seen.
    RunSeconds(notices.saleSeconds + 0.1f);
    EXPECT_TRUE(notices.Owner().Children().empty());
}

// A sale made during a talk is shown after it; read, and then covered by the next talk, it must not come back as if a
// second sale had been made. Glimpsed for a moment only, it is still owed to her.
TEST_F(CafeSalesTest, ANoticeReadBeforeAScreenDoesNotComeBackAfterIt) {
    // After half a second on screen the notice is still owed and comes back; after three seconds
    // it counts as read and is gone once the next screen closes.
    const struct {
        float secondsShown;
        size_t afterTheScreen;
    } cases[] = {{0.5f, 1}, {3, 0}};
    EnterWorld();
    auto& notices = *FindComponent<FoodSoldDisplay>();
    FoodCookbook& book = *MireloGlobal::food()->cookBook;
    for (const auto& sale : cases) {
        book.OpenCookbook();
        RunFrames(2);
        // Made while the cookbook is open, so its time on screen starts with the closing below.
        notices.NewItem(*Use<ScriptableRecipes>().Find("Cookie"), "Oliver", 20, kGold);
        book.CloseCookbook();
        RunSeconds(sale.secondsShown);
        // Still there even after three seconds, so in that case it is the next screen that ends it
        // and not its own time running out.
        ASSERT_EQ(notices.Owner().Children().size(), 1u);

        book.OpenCookbook();
        RunSeconds(1);
        book.CloseCookbook();
        RunFrames(2);
        EXPECT_EQ(notices.Owner().Children().size(), sale.afterTheScreen) << sale.secondsShown << " s shown";
        // Lets a notice that came back run out, so the next case starts with none.
        RunSeconds(notices.saleSeconds + 0.1f);
        EXPECT_TRUE(notices.Owner().Children().empty());
    }
}

}  // namespace
}  // namespace mirelo
