/*
 * Runs the shops in the game's own scene: the counter store, its daily display and stock, the
 * curio counter and the walk-in shops. Most tests put a small stock in with SetStock, open the
 * store on the player's object, wait for confirm to settle, then press through the buy question
 * and compare money, bag and remaining stock. Stock has to be set before the store is opened, and
 * a press made before the wait is over is not taken. The day's display is only a draw from the
 * whole stock, so many checks count the two separately.
 */
#include "content/kit/kit.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/input_action.h"
#include "game/items/items_fixture.h"
#include "game/items/pick_up_item.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/shop_manager.h"
#include "game/items/shops/store_checker.h"
#include "game/items/shops/store_interior.h"
#include "game/player/camera/my_cam.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/records/save_inventory.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The references below are bound while the fixture is constructed, so the scene with its general
// store and checker has to stand by the time the ItemsTest base is built.
class Shops : public ItemsTest {
protected:
    static constexpr int kPizzaCard = 800;

    static FoodCookbook& Cookbook() { return *MireloGlobal::food()->cookBook; }

    // A copy of the item's row with the fields a store record adds. By default it is one piece,
    // for sale with no regions open, at content version 0; changing it leaves the database as it
    // is.
    static Item Record(int id, int count = 1, int regions = 0, int version = 0) {
        Item record = Row(id);
        record.itemValue = count, record.biomeUnlock = regions, record.version = version;
        return record;
    }

    /// A shop opens from a talk, and takes confirm a moment later.
    void LetConfirmSettle() { RunSeconds(CarriedConfirm::kReadingPauseSeconds + 0.05f); }
    /// Presses confirm as a player who has read what the screen shows.
    void Confirm() {
        // The wait comes before the press, so two calls in a row buy one piece: the first brings
        // up the question, and the second answers it after 0.3 s of reading. Without the wait the
        // second press would be ignored.
        RunSeconds(kReadingSeconds);
        Tap(InputAction::UISubmit);
    }
    static constexpr float kReadingSeconds = 0.3f;

    // One id for each record, not for each piece: two balls in one record give a single id.
    std::vector<int> StockIDs() const {
        std::vector<int> ids;
        for (const Item& record : store.WholeStock()) ids.push_back(record.itemID);
        return ids;
    }

    InventoryStore& store = *MireloGlobal::lua()->generalStore;
    StoreChecker& checker = *FindComponent<StoreChecker>();
};

TEST_F(Shops, TheDisplayGrowsWithTheOpenRegionsAndKeepsItsStaples) {
    // 32 records in all, more than the largest display holds. The draws grow by four a region from
    // six and stop at 24: two regions give 6 + 2 x 4 = 14, while five would give 26 and are held
    // to 24.
    std::vector<Item> stock(30, Record(kChair));
    stock.push_back(Record(kLamp));
    stock.push_back(Record(kPotion, 1, 3));
    // The potion is a staple too, but its record asks for three regions, so it must stay away at 0
    // and 2 and be there from 4 on. The lamp has to turn up exactly once among 30 chairs, which
    // luck alone would not do every time.
    store.alwaysStockIDs = {kPotion, kLamp};
    for (const auto& [regions, draws] : {std::pair{0, 6}, {2, 14}, {4, 22}, {5, 24}, {6, 24}}) {
        Story().SetVariable("BiomesUnlocked", regions);
        store.SetStock(stock);
        MireloGlobal::timeDate()->DayChange();
        EXPECT_EQ(std::ssize(store.currentItems), draws);
        // What is on display still belongs to the whole stock, so a draw must not lose or double a
        // record.
        EXPECT_EQ(store.WholeStock().size(), stock.size());
        EXPECT_EQ(std::ranges::count(store.currentItems, kPotion, &Item::itemID), regions >= 3);
        EXPECT_EQ(std::ranges::count(store.currentItems, kLamp, &Item::itemID), 1);
    }
}

TEST_F(Shops, TheGridIsAsBigAsTheDaysWaresWithoutRowsOfEmptySlots) {
    std::vector<Item> furniture;
    for (const Item& row : ItemDatabase().itemList)
        if (row.itemType == ItemType::Furniture && row.itemID < kChair) furniture.push_back(Record(row.itemID));
    // The table below takes up to 25 records by iterator, so with fewer the copy would run past
    // the end of the vector.
    ASSERT_GE(furniture.size(), 25u);
    // The grid follows the number of wares drawn, not the number in stock. With 25 records and one
    // region, 6 + 4 = 10 wares fill 5 x 2; two regions draw 14, which leave one slot of 5 x 3
    // empty. Two records still get a full row of three.
    const struct {
        int regions, records;
        Vec2i grid;
    } days[] = {{0, 25, {3, 2}}, {1, 25, {5, 2}}, {2, 25, {5, 3}}, {4, 25, {6, 4}}, {0, 2, {3, 1}}, {0, 4, {3, 2}}};
    for (const auto& [regions, records, grid] : days) {
        SCOPED_TRACE(fmt::format("{} records, {} regions", records, regions));
        Story().SetVariable("BiomesUnlocked", regions);
        // No day change is needed here: SetStock by itself draws the display and sizes the grid.
        store.SetStock({furniture.begin(), furniture.begin() + records});
        EXPECT_EQ(Vec2i(store.inv->width, store.inv->height), grid);
        EXPECT_EQ(std::ssize(store.inv->Slots()), grid.x * grid.y);
    }

    Story().SetVariable("BiomesUnlocked", 0);
    store.SetStock({furniture.begin(), furniture.begin() + 6});
    store.OpenStore(player->Owner());
    // Six wares fill 3 x 2, so a seventh put in while the shop is open has to widen the grid to 4
    // x 2.
    store.ForceItem(kLamp);
    EXPECT_EQ(Vec2i(store.inv->width, store.inv->height), Vec2i(4, 2)) << "room for one more";
    EXPECT_EQ(store.inv->getItemList().size(), 7u);
    // Slot 7 is the last of the eight. The next day draws six of the seven wares and shrinks the
    // grid to slots 0 to 5, so a cursor left alone would point past its end.
    store.SetSlot(7);
    MireloGlobal::timeDate()->DayChange();
    RunFrames();
    EXPECT_EQ(Vec2i(store.inv->width, store.inv->height), Vec2i(3, 2));
    EXPECT_LT(store.m_CurSlot, 6) << "the cursor stays on the grid";
}

TEST_F(Shops, APurchaseAsksFirstTakesExactMoneyAndSellsOutForGood) {
    store.SetStock({Record(kBall, 2)});
    // Exactly two balls at 10 each, so the second purchase shows that having just the price is
    // enough.
    SetMoney(20);
    store.OpenStore(player->Owner());
    LetConfirmSettle();
    // This press only brings up the question, and the cancel after it closes the question but not
    // the shop, with no money taken.
    Tap(InputAction::UISubmit);
    Tap(InputAction::UICancel);
    EXPECT_TRUE(store.isOpen);
    EXPECT_EQ(DialogueBridge::Money(), 20);

    EXPECT_TRUE(OffersConfirm(*store.canvas)) << "a ware to buy";
    // Four presses ask and buy twice; the last two fall on a sold-out slot and must do nothing.
    for (int press = 0; press < 6; ++press) Confirm();
    EXPECT_EQ(DialogueBridge::Money(), 0);
    EXPECT_EQ(CountsIn(*bag->Toys), (Counts{{kBall, 2}}));
    EXPECT_FALSE(OffersConfirm(*store.canvas)) << "sold out";
    Tap(InputAction::UICancel);
    EXPECT_FALSE(player->paused);
    // A refresh draws the display anew, and must not bring back a record whose last piece was
    // sold.
    store.RefreshStock();
    EXPECT_TRUE(StockIDs().empty());
}

TEST_F(Shops, ConfirmPressedOnAfterTheLastOfAWareBuysNothingElse) {
    store.SetStock({Record(kBall), Record(kPotion)});
    SetMoney(1000);
    store.OpenStore(player->Owner());
    LetConfirmSettle();
    // Copied by value, as the slot is sold out by the time its price is compared. Taking whatever
    // lies under the cursor also spares the test from assuming which ware is drawn first.
    const Item first = *store.Current()->item;
    for (int press = 0; press < 6; ++press) Confirm();
    EXPECT_EQ(DialogueBridge::Money(), 1000 - first.price);
    // Were the cursor to move on to the other ware, the four presses left after the first purchase
    // would buy that as well.
    EXPECT_EQ(store.m_CurSlot, 0) << "the cursor stays on the sold-out slot";
    EXPECT_EQ(store.currentItems.size(), 1u) << "the other ware is still for sale";
    EXPECT_FALSE(store.confirm->ActiveSelf());
}

TEST_F(Shops, ASlotSoldOutYesterdayHoldsAWareToday) {
    // Seven records for a display of six: after one is bought, the six that remain exactly fill
    // the next day's 3 x 2 grid, so any blank tile is one left over from the day before.
    std::vector<Item> stock;
    for (const Item& row : ItemDatabase().itemList)
        if (row.itemType == ItemType::Furniture && stock.size() < 7) stock.push_back(Record(row.itemID));
    Story().SetVariable("BiomesUnlocked", 0);
    store.SetStock(stock);
    SetMoney(1000);
    store.OpenStore(player->Owner());
    LetConfirmSettle();
    store.SetSlot(3);
    for (int press = 0; press < 2; ++press) Confirm();
    RunFrames();
    ASSERT_EQ(store.soldOut.size(), 1u);
    store.CloseStore();
    MireloGlobal::timeDate()->DayChange();
    RunFrames();
    EXPECT_EQ(store.currentItems.size(), 6u);
    for (int slot = 0; slot < std::ssize(store.inv->Slots()); ++slot)
        EXPECT_TRUE(store.inv->ViewAt(slot)) << "a blank tile at " << slot;
}

// Malcolm's recipe cards are how the cookbook grows: each is on his shelf every day until it is bought.
TEST_F(Shops, EveryRecipeCardIsOnTheShelfEachDayUntilBought) {
    // Read from the stock the store came with, since no SetStock is called here; the cards are
    // then bought one a day in this order.
    std::vector<int> cards;
    for (const Item& record : store.WholeStock())
        if (record.itemType == ItemType::Recipe) cards.push_back(record.itemID);
    ASSERT_GE(cards.size(), 3u);
    Story().SetVariable("BiomesUnlocked", 0);
    SetMoney(5000);
    // Runs one round more than there are cards. In the last one nothing is left to buy, and only
    // the check for blank tiles still counts.
    for (std::size_t bought = 0; bought <= cards.size(); ++bought) {
        SCOPED_TRACE(fmt::format("{} cards bought", bought));
        MireloGlobal::timeDate()->DayChange();
        RunFrames();
        // Cards before this index were bought on earlier days; from here on each must lie on the
        // shelf exactly once.
        for (std::size_t card = bought; card < cards.size(); ++card)
            EXPECT_EQ(std::ranges::count(store.inv->getItemList(), cards[card],
                                         [](const auto& stack) { return stack->itemID; }),
                      1)
                << "card " << cards[card] << " on the shelf";
        for (int slot = 0; slot < std::ssize(store.inv->Slots()); ++slot)
            EXPECT_TRUE(store.inv->ViewAt(slot)) << "a blank tile at " << slot;
        if (bought == cards.size()) break;
        store.OpenStore(player->Owner());
        LetConfirmSettle();
        // The day's draw decides where a card lies, so its slot is looked up each time before the
        // cursor is set.
        for (int slot = 0; slot < std::ssize(store.inv->Slots()); ++slot)
            if (store.inv->ViewAt(slot) && store.inv->ViewAt(slot)->item->itemID == cards[bought]) store.SetSlot(slot);
        for (int press = 0; press < 2; ++press) Confirm();
        RunFrames();
        store.CloseStore();
        EXPECT_TRUE(Cookbook().CheckUnlocked(Row(cards[bought]).RecipeName()));
    }
}

// Confirm pressed on through the talk that opens the shop runs on into it. A press there asks about the ware only
// once the button has been left alone long enough to read, however unevenly she hurried, while the footer's Buy
// stays faded; a question once shown is answered by the next press, keyed, clicked or tapped.
TEST_F(Shops, PressesRunOnFromTheTalkIntoTheShopUntilTheButtonIsLeftAloneToRead) {
    // Two lines to press through before the command opens the shop, so the first presses of each
    // case go to the talk and the rest to the shop.
    Dialogue().database.MergeConversations("== Shop Talk\nKiva: Hi.\nKiva: Have a look.\ndo OpenStore(\"general\")\n",
                                           "test.talk");
    enum class Last { Key, MouseOnYes, FingerOnYes };
    // Held leaves the shop open with no question, Asked leaves the question unanswered, and Bought
    // means one ball was paid for.
    enum class Ends { Held, Asked, Bought };
    // With gaps of 2, 2, 2, 2 the first two presses turn the lines, the third asks about the ball
    // and the fourth buys it. Where she hurried, a last gap of 1.9 s is long enough to ask, while
    // a run that ends on 1.4, 0.6, 1.3 and 0.8 s never gets that far.
    const struct {
        const char* player;
        std::vector<float> gaps;  // before each press of confirm, from the talk's start (seconds)
        Last last;
        Ends ends;
    } cases[] = {
        {"mashing", std::vector<float>(16, 0.1f), Last::Key, Ends::Held},
        {"hurried at a steady beat", std::vector<float>(10, 0.35f), Last::Key, Ends::Held},
        {"skimming", std::vector<float>(8, 0.6f), Last::Key, Ends::Held},
        {"hurried, unevenly", {0.5f, 1.2f, 0.3f, 1.5f, 0.9f, 1.4f, 0.6f, 1.3f, 0.8f}, Last::Key, Ends::Held},
        {"hurried, then stopping to read", {0.5f, 1.2f, 0.3f, 1.5f, 0.9f, 1.9f}, Last::Key, Ends::Asked},
        {"reading at a steady beat", {2, 2, 2, 2}, Last::Key, Ends::Bought},
        {"reading the shop, then quick to say yes", {0.5f, 0.5f, 2, 0.3f}, Last::Key, Ends::Bought},
        {"hurried, stopping to read, then one press at the question",
         {0.5f, 1.2f, 0.3f, 2, 0.6f},
         Last::Key,
         Ends::Bought},
        {"hurried, stopping to read, clicking Yes", {0.5f, 1.2f, 0.3f, 2, 0.5f}, Last::MouseOnYes, Ends::Bought},
        {"hurried, stopping to read, tapping Yes", {0.5f, 1.2f, 0.3f, 2, 0.5f}, Last::FingerOnYes, Ends::Bought},
    };
    for (const auto& [who, gaps, last, ends] : cases) {
        SCOPED_TRACE(who);
        // Five balls and plenty of money, so neither can stop a second purchase: a price taken
        // more than once would show in the sum below.
        store.SetStock({Record(kBall, 5)});
        SetMoney(1000);
        ASSERT_TRUE(Dialogue().StartConversation("Shop Talk"));
        for (std::size_t press = 0; press < gaps.size(); ++press) {
            RunSeconds(gaps[press]);
            // Every press but the last is the confirm key; the last one may be a click or a tap on
            // Yes instead.
            if (press + 1 < gaps.size() || last == Last::Key) {
                Tap(InputAction::UISubmit);
                continue;
            }
            ASSERT_TRUE(store.confirm->ActiveSelf()) << "the question to click";
            const Vec2 yes = kit::Box(*store.confirmYes).ScreenRect().Center();
            // Down and up are fed with frames run after each, so the press and the release are
            // seen as separate events. Any pointer other than the mouse stands for a finger, here
            // number 0.
            for (const bool down : {true, false}) {
                Use<Input>().FeedPointer(last == Last::MouseOnYes ? Pointer::kMouse : 0, yes, down);
                RunFrames();
            }
        }
        ASSERT_TRUE(store.isOpen);
        EXPECT_EQ(DialogueBridge::Money(), ends == Ends::Bought ? 1000 - Row(kBall).price : 1000);
        EXPECT_EQ(store.confirm->ActiveSelf(), ends == Ends::Asked) << "the question shown only once she read";
        if (ends == Ends::Held) {
            EXPECT_LT(store.buyPrompt->Require<CanvasGroup>().alpha, 1) << "Buy faded while it waits";
        }
        // One cancel for a question that may still be up and one for the shop itself. The pause
        // after them keeps this case's presses from counting as hurry in the next.
        Tap(InputAction::UICancel), Tap(InputAction::UICancel);
        RunSeconds(CarriedConfirm::kReadingPauseSeconds);
    }
}

TEST_F(Shops, TheBuyQuestionTakesOnlyAPressMadeAfterItShowedAndThatAtOnce) {
    store.SetStock({Record(kBall, 3)});
    SetMoney(1000);
    store.OpenStore(player->Owner());
    LetConfirmSettle();
    // Both calls fall in one frame: the first asks, and the second must not count as the answer.
    store.UseItem(), store.UseItem();
    EXPECT_EQ(DialogueBridge::Money(), 1000) << "a press in the frame that asked";
    // A press every few frames must neither answer the question nor close it.
    for (int press = 0; press < 8; ++press) {
        Tap(InputAction::UISubmit);
        RunFrames(3);
    }
    EXPECT_EQ(DialogueBridge::Money(), 1000) << "confirm mashed as the question shows";
    ASSERT_TRUE(store.confirm->ActiveSelf()) << "the question still waits";
    RunSeconds(kReadingSeconds);
    // The action is set by hand and one frame is run, so the purchase has to come in the very
    // frame of the press; a sale one frame later would fail.
    Use<Input>().SetActionValue(InputAction::UISubmit, 1);
    RunFrames(1);
    EXPECT_EQ(DialogueBridge::Money(), 1000 - Row(kBall).price) << "read, and answered in the frame of the press";
    Use<Input>().SetActionValue(InputAction::UISubmit, 0);
    RunFrames(1);
}

TEST_F(Shops, ARecipeCardTeachesItsRecipe) {
    store.SetStock({Row(kPizzaCard)});
    SetMoney(1000);
    store.OpenStore(player->Owner());
    LetConfirmSettle();
    EXPECT_FALSE(Cookbook().CheckUnlocked("Pizza"));
    // The first use asks and the second answers, with the reading time between them, or the second
    // would be ignored.
    store.UseItem();
    RunSeconds(kReadingSeconds);
    store.UseItem();
    EXPECT_TRUE(Cookbook().CheckUnlocked("Pizza"));
}

TEST_F(Shops, AfterALoadOnlyFurnitureIsSoldTwice) {
    store.SetStock({Record(kChair), Record(kPotion), Record(kBall), Record(kPizzaCard)});
    // The bag already holds the chair and the potion, and the recipe on the card is known. The
    // check drops the potion and the card, keeps the chair because furniture may be bought again,
    // and keeps the ball because she has none.
    for (const int id : {kChair, kPotion}) bag->addItemToInventory(Row(id), false);
    Cookbook().UnlockRecipe("Pizza");
    checker.CheckAllDuplicates();
    EXPECT_THAT(StockIDs(), UnorderedElementsAre(kChair, kBall));
    // The ball is still in stock, so forcing it adds no second record, while the missing lamp gets
    // one.
    store.ForceItem(kBall);
    store.ForceItem(kLamp);
    EXPECT_THAT(StockIDs(), UnorderedElementsAre(kChair, kBall, kLamp));
}

TEST_F(Shops, AnOlderSaveGainsNewItemsEvenFromTodaysDisplayAndOneNotice) {
    // The save below is at version 105 and lists two chairs. The chair takes its saved count of 2
    // in place of 9, the ball, no newer than the save, counts as sold and stays away, and the lamp
    // at 106 is new to the save and is added.
    store.SetStock({Record(kChair, 9, 0, 105), Record(kBall, 1, 0, 105), Record(kLamp, 1, 0, 106)});
    int notices = 0;
    // Clears the listeners the scene has set, leaving only the counter below.
    checker.OnOldContent = {};
    checker.OnOldContent.Listen(checker, [&notices] { ++notices; });
    auto& saver = store.Owner().Require<SaveStore>();
    // The same save is loaded twice: the stock must come out the same, and the second load must
    // not raise the notice again.
    for (int load = 0; load < 2; ++load)
        saver.ApplyData(R"({"items": [{"itemID": 9001, "itemValue": 2}], "version": 105})");
    EXPECT_THAT(CountsIn(*store.inv), UnorderedElementsAre(std::pair{kChair, 2}, std::pair{kLamp, 1}));
    EXPECT_EQ(notices, 1);
    EXPECT_GE(checker.version, StoreChecker::kNoticeBelowVersion);
}

TEST_F(Shops, TheAuditsRefreshStaleRecordsAndNameWhatNobodySells) {
    Item stale = Record(kChair);
    // A price the database does not have; the update has to put back the row's 10.
    stale.price = 99;
    store.SetStock({stale});
    store.UnloadStock();
    store.UpdateItemData();
    EXPECT_EQ(store.defaultStock.at(0).price, 10);
    checker.CheckStores();
    // Matches any log line that contains the text, so whatever the log writes after the id does
    // not matter.
    const auto unsold = [](const char* id) {
        return testing::Contains(testing::HasSubstr("Not in store: " + std::string(id)));
    };
    EXPECT_THAT(logLines, testing::AllOf(unsold("9002"), testing::Not(unsold("9001"))));
}

TEST_F(Shops, TheCounterWrapsWantsMoreThanThePriceAndGivesThePlayerBack) {
    auto& counter = *FindComponent<ShopManager>();
    Dialogue().scripts.Run("StoreCurios()", "test");
    // Checked just before and just after two seconds: at 1.9 s the counter is not open yet, and
    // the further 0.2 s take it past its opening.
    RunSeconds(1.9f);
    EXPECT_FALSE(counter.inShop);
    RunSeconds(0.2f);
    LetConfirmSettle();
    // One step back from the first piece wraps round to the last.
    counter.Select(-1);
    EXPECT_EQ(counter.currentNum, std::ssize(counter.Items) - 1);

    // Kept by value, since the piece leaves the stand once it is sold.
    const Item piece = counter.CurrentPiece()->item;
    // Here the exact price is not enough, unlike at the general store: the purse has to hold more
    // than the piece costs.
    SetMoney(piece.price);
    counter.Buy();
    EXPECT_TRUE(CountsIn(*bag->Furniture).empty());
    // Enough for two: after the first purchase price + 1 is left, which would still pay for
    // another. The second call is therefore refused because the piece is gone, not for want of
    // money.
    SetMoney(2 * piece.price + 1);
    EXPECT_TRUE(OffersConfirm(*counter.Shop));
    counter.Buy(), counter.Buy();
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{piece.itemID, 1}}));
    RunFrames();
    EXPECT_FALSE(OffersConfirm(*counter.Shop)) << "nothing on the stand that was sold";

    Tap(InputAction::UICancel);
    RunSeconds(1);
    EXPECT_FALSE(player->paused);
    EXPECT_EQ(MireloGlobal::cam()->target, &player->Owner());
}

TEST_F(Shops, AWalkInShopNeverShowsAgainWhatWasBought) {
    auto& shop = *FindComponent<StoreInterior>();
    // With a single spot the whole exchange between the display and the pool of ids can be
    // followed.
    shop.itemSpawnPoints.resize(1);
    StoreSlot& spot = *shop.itemSpawnPoints[0];
    spot.SetItem(Row(kChair));
    shop.itemIDs = {kLamp};
    // The lamp leaves the pool for the spot, and the unsold chair goes back into the pool.
    shop.RefreshItems();
    EXPECT_THAT(shop.itemIDs, ElementsAre(kChair));

    SetMoney(10);
    spot.Use(player->Owner());
    spot.Use(player->Owner());
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{kLamp, 1}}));
    // The first day puts the chair, the only id left, into the emptied spot. On the second the
    // pool is empty, so the chair stays, and the lamp that was bought must not return.
    for (int day = 0; day < 2; ++day) shop.RefreshItems();
    EXPECT_EQ(spot.item->itemID, kChair);
    EXPECT_TRUE(shop.itemIDs.empty());
}

// What the keeper sells at her counter and on her floor alike is one stock: the last of it bought at either is gone
// from both, today and on the days after.
TEST_F(Shops, TheFloorAndTheCounterSellFromOneStock) {
    auto& floor = *FindComponent<StoreInterior>();
    // The test rests on the floor pointing at the very same store object; with a stock of its own
    // nothing below would carry over.
    ASSERT_EQ(floor.stock.Get(), &store);
    floor.itemSpawnPoints.resize(2);
    StoreSlot& chairSpot = *floor.itemSpawnPoints[0];
    StoreSlot& lampSpot = *floor.itemSpawnPoints[1];
    store.line = {kChair, kLamp};
    store.SetStock({Record(kChair), Record(kLamp)});
    chairSpot.SetItem(Row(kChair));
    lampSpot.SetItem(Row(kLamp));
    SetMoney(1000);

    chairSpot.Use(player->Owner());
    EXPECT_EQ(store.Left(kChair), 0) << "bought on the floor";
    EXPECT_EQ(store.currentItems.size(), 1u);

    store.OpenStore(player->Owner());
    LetConfirmSettle();
    // The chair bought on the floor has changed the display, so the lamp's slot is searched for.
    for (int slot = 0; slot < std::ssize(store.inv->Slots()); ++slot)
        if (const ItemOnObject* view = store.inv->ViewAt(slot); view && view->item->itemID == kLamp)
            store.SetSlot(slot);
    for (int press = 0; press < 2; ++press) Confirm();
    store.CloseStore();
    EXPECT_EQ(store.Left(kLamp), 0) << "bought at the counter";
    EXPECT_FALSE(lampSpot.item) << "the floor no longer shows what the counter sold";
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{kChair, 1}, {kLamp, 1}}));

    // Both ids are put back into the pool by hand. The refresh has to check them against the
    // shared stock, drop both and leave the spot empty.
    floor.itemIDs = {kChair, kLamp};
    floor.itemSpawnPoints.resize(1);
    floor.RefreshItems();
    EXPECT_FALSE(chairSpot.item) << "nothing sold out comes back on another day";
    EXPECT_TRUE(floor.itemIDs.empty());
}

// One press buys there, with no question, so the tag says what, in the player's language.
TEST_F(Shops, AWalkInShopsTagNamesWhatItBuys) {
    StoreSlot& spot = *FindComponent<StoreInterior>()->itemSpawnPoints[0];
    const Item chair = *ItemDatabase().getItemByName("Basic Chair");
    spot.SetItem(chair);
    EXPECT_EQ(spot.promptLabel, "Buy Basic Chair " + MoneyText(chair.price));
    // The item is not set again after the switch, so the label itself has to follow the language.
    Use<Localization>().SetLanguage("de");
    EXPECT_EQ(spot.promptLabel, "Schlichter Stuhl kaufen " + MoneyText(chair.price));
    Use<Localization>().SetLanguage("en");
    SetMoney(chair.price);
    spot.Use(player->Owner());
    EXPECT_EQ(spot.promptLabel, "") << "nothing left to buy";
}

TEST_F(Shops, AMannequinWearsAHatOnItsHead) {
    // The last of the walk-in shops, as its first spot has a mannequin to dress.
    StoreSlot& spot = *FindComponents<StoreInterior>().back()->itemSpawnPoints[0];
    spot.SetItem(*ItemDatabase().getItemByName("Sun Hat"));
    EXPECT_TRUE(spot.pickup->Owner().IsWithin(spot.mannequin->Require("Head")));
    SetMoney(1000);
    spot.Use(player->Owner());
    EXPECT_TRUE(bag->getItemGameObjectByName(*ItemDatabase().getItemByName("Sun Hat")));
}

// Looks at the camera in every physics step, after the shop's own hook.
struct HeldEachStep : Component {
    // Once set, letGo stays set, so a single step with the camera free is caught even if the next
    // step holds it again.
    void OnPhysicsStep() override { letGo = letGo || !MireloGlobal::cam()->freezeAngle; }
    bool letGo = false;
};

TEST_F(Shops, AWalkInShopHoldsTheCameraOnlyWhileThePlayerIsInside) {
    auto& shop = *FindComponent<StoreInterior>();
    const Vec3 outside = player->Owner().Position();
    for (const bool inside : {true, false}) {
        // Raised slightly above the shop's origin to stand inside; the second round puts her back
        // where she started.
        player->Owner().SetPosition(inside ? shop.Owner().Position() + kUp * 0.1f : outside);
        RunSeconds(0.2f);
        EXPECT_EQ(MireloGlobal::cam()->freezeAngle, inside);
        if (inside) {
            // Added only after she has been inside for 0.2 s, so the steps of walking in do not
            // count, and destroyed before she leaves, when the camera is rightly let go.
            auto& probe = player->Owner().Add<HeldEachStep>();
            RunSeconds(0.5f);
            EXPECT_FALSE(probe.letGo) << "the view let go of for a step while she stood inside";
            Destroy(probe);
        }
        // While she is inside, the front is not drawn but still casts its shadow.
        EXPECT_EQ(shop.storeFront->shadows == ShadowCasting::ShadowsOnly, inside);
    }
}

}  // namespace
}  // namespace mirelo
