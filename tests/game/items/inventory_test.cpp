/*
 * Checks the Bag and what surrounds it with GoogleTest cases: the stacking grids, cursor, item
 * preview, furniture catalogue, chest, saved records, script commands and the money line. Except
 * for the check of shipped texts, the cases use the ItemsTest fixture through the alias Bag, and
 * act on its bag and player. A case first fills grids and sets player->m_House, null for away and
 * an object for at home, then opens a screen and presses or calls into it. What a screen shows may
 * lag its state, so frames are run before many of the checks. Items put straight into a grid such
 * as bag->Toys skip the equipping that bag->addItemToInventory does, and several cases rely on
 * that.
 */
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/text_table.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/input_action.h"
#include "game/items/inventory/inv_controller.h"
#include "game/items/inventory/inventory_storage.h"
#include "game/items/items_fixture.h"
#include "game/items/pick_up_item.h"
#include "game/items/screens/furniture_display.h"
#include "game/items/screens/item_description_ui.h"
#include "game/items/screens/new_item_display.h"
#include "game/items/tools/icon_maker.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/records/save_inventory.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

using Bag = ItemsTest;

// Counts the pop-ups on show as the children of the display's own object, so anything else
// parented there would be counted too. std::ssize gives a signed size, which compares with plain
// int literals without a sign mismatch.
int PopUps() {
    return std::ssize(MireloGlobal::newItem()->Owner().Children());
}

TEST_F(Bag, TheDatabaseHandsOutCopiesAndIgnoresOnlyLetterCase) {
    // Writes 7 into the returned item and drops it. If the lookup handed out a reference to the
    // stored row, the next line would read 7 instead of 1.
    ItemDatabase().getItemByID(kChair)->itemValue = 7;
    EXPECT_EQ(Row(kChair).itemValue, 1);
    EXPECT_EQ(ItemDatabase().getItemByName("test POTION")->itemID, kPotion);
    // The leading space must make the lookup fail: case is folded, but the name is not trimmed.
    EXPECT_FALSE(ItemDatabase().getItemByName(" Test Potion"));
    EXPECT_EQ(ItemDatabase().GetLocalizedDesc(Row(kChair), "en"), "");
}

TEST_F(Bag, EveryShippedPieceOfFurnitureIsInTheCatalogue) {
    for (const Item& row : ItemDatabase().itemList) {
        bool inSet = false;
        // The number of names bounds the cast to FurnSet, so the names and the enumerators have to
        // stay in step for every set to be tried.
        for (int set = 0; set < std::ssize(kFurnSetNames); ++set) inSet |= row.InSet(static_cast<FurnSet>(set));
        // Reads as "furniture implies a set": rows of other types pass at once. The catalogue
        // lists pieces by set, so a piece outside them all would have no row to be found under.
        EXPECT_TRUE(row.itemType != ItemType::Furniture || inSet) << row.itemName;
    }
}

// Plain TEST, without the fixture: it builds its own ItemDataBaseList, so the rows checked don't
// depend on what the fixture sets up. The text keys are the item's name plus " Name" or "
// Description", so renaming an item means renaming its texts in each language.
TEST(ItemTexts, EveryShippedItemHasItsNameAndDescriptionInEveryLanguage) {
    const ItemDataBaseList shipped;
    const TextTable& texts = TextTable::Global();
    for (const Item& item : shipped.itemList) {
        for (const std::string_view language : kLanguages) {
            for (const char* part : {" Name", " Description"})
                EXPECT_TRUE(texts.Has(item.itemName + part, language)) << item.itemName << part << " in " << language;
        }
    }
}

TEST_F(Bag, UnitsMergeIntoTheFirstStackThatTakesThemAll) {
    Inventory& grid = *bag->Toys;
    // 998 opens a stack and 1 brings it to 999. The next 1 no longer fits, so it opens a second
    // stack, which the 4 raises to 5. The 1000 fits in neither, and being added in one go it stays
    // whole in a stack of its own. Units are never split between stacks here.
    for (const int units : {998, 1, 1, 4, 1000}) grid.addItemToInventory(kBall, units);
    EXPECT_EQ(CountsIn(grid), (Counts{{kBall, 999}, {kBall, 5}, {kBall, 1000}}));
    // An id of -5 and a count of -1 are refused with false, not clamped or thrown.
    EXPECT_FALSE(grid.addItemToInventory(-5, 1));
    EXPECT_FALSE(grid.addItemToInventory(kBall, -1));

    grid.deleteAllItems();
    // Emptying the grid keeps its three slot entries; only the items in them go. The potion added
    // next therefore lands in slot 0.
    EXPECT_EQ(grid.getItemIDs().size(), 3u);
    grid.addItemToInventory(kPotion, 2);
    EXPECT_EQ(grid.ViewAt(0)->item->itemID, kPotion);
    // Despite its name the call takes an item id and removes one unit, so two calls are needed to
    // use up the stack of 2.
    grid.RemoveAtIndex(kPotion);
    grid.RemoveAtIndex(kPotion);
    EXPECT_TRUE(grid.ItemsInInventory.empty());
}

TEST_F(Bag, OnlyANewStackPopsUpAndAFullGridAlertsInstead) {
    // Gives pop-ups already on show time to expire, so that the count below starts from none. The
    // end of the test relies on the same four seconds.
    RunSeconds(4);
    bag->addItemToInventory(Row(kBall), true);
    // The second ball merges into the first one's stack, so it must raise no pop-up of its own.
    bag->addItemToInventory(Row(kBall), true);
    EXPECT_EQ(PopUps(), 1);
    Fill(*bag->Toys, kPotion);
    // Slot 0 still holds the balls, and another ball could merge there even with no slot free. The
    // stack is removed and its slot filled with a potion, so that the next ball has nowhere to go.
    bag->Toys->deleteItemFromInventoryWithGameObject(*bag->Toys->ViewAt(0)->item);
    Fill(*bag->Toys, kPotion);
    EXPECT_FALSE(bag->addItemToInventory(Row(kBall), true));
    EXPECT_FALSE(bag->addItemAmount(Row(kBall), true, 3));
    EXPECT_EQ(PopUps(), 1);
    EXPECT_EQ(Alert(), "No room in your bag");
    RunSeconds(4);
    EXPECT_EQ(PopUps(), 0);
}

TEST_F(Bag, ShrinkingAGridKeepsTheCountsOfDisplacedStacks) {
    Inventory& grid = *bag->Toys;
    for (const int id : {kChair, kLamp, kPotion}) grid.addItemToInventory(id, 7);
    // Removes the whole stack of 7 chairs, not one unit, which leaves slot 0 free with the lamps
    // in slot 1 and the potions in slot 2.
    grid.deleteItemFromInventoryWithGameObject(*grid.ViewAt(0)->item);
    grid.width = 2, grid.height = 1;
    // Changing width and height alone isn't enough; this call fits the slots to them. With two
    // slots left, the potions in slot 2 are displaced and move into the free slot 0, still 7
    // strong, while the lamps stay in slot 1.
    grid.updateSlotAmount();
    EXPECT_EQ(CountsIn(grid), (Counts{{kPotion, 7}, {kLamp, 7}}));
}

TEST_F(Bag, TheCursorWrapsWithinItsRowAndColumn) {
    player->ToggleInventory();
    bag->OpenTab(2);
    const struct {
        int from, h, v, to;
    } cases[] = {{4, 1, 0, 0}, {0, -1, 0, 4}, {2, 0, 1, 17}, {17, 0, -1, 2}, {5, -1, 0, 9}, {6, 1, -1, 12}};
    for (const auto& step : cases) {
        bag->toyControl->SetSlot(step.from);
        bag->toyControl->Move(step.h, step.v);
        EXPECT_EQ(bag->toyControl->m_CurSlot, step.to) << "from " << step.from;
    }
}

// Bought or given, a first toy is ready in hand, with no visit to the Bag to choose it; a later one leaves it there.
TEST_F(Bag, AToyThatComesWhileNoneIsChosenIsTheOneToPlayWith) {
    bag->addItemToInventory(Row(kPotion), false);
    EXPECT_FALSE(player->EquippedToy()) << "a potion is no toy";
    bag->addItemToInventory(Row(kBall), false);
    const Toy* first = player->EquippedToy();
    ASSERT_TRUE(first);
    EXPECT_FALSE(player->ToyShown()) << "chosen, not taken out";
    // A second toy of another kind, so it can't merge into the first one's stack and has to be
    // passed over as a choice.
    bag->addItemToInventory(ItemDatabase().getItemByName("Yarn Ball").value(), false);
    EXPECT_EQ(player->EquippedToy(), first);
}

TEST_F(Bag, AGameContinuedWithToysInTheBagHasTheFirstReady) {
    // Goes straight to the grid, which chooses no toy; the ASSERT_FALSE below depends on this.
    // Only ApplyData can then account for the toy in hand.
    bag->Toys->addItemToInventory(kBall, 1);
    SaveInventory* saver = nullptr;
    // Each grid may have its own saver, so the one bound to the toys is picked out by comparing
    // inventory pointers. Inactive ones are included because the Bag is closed here.
    for (SaveInventory* each : FindComponents<SaveInventory>(Inactive::Include))
        if (each->inventory == bag->Toys) saver = each;
    ASSERT_TRUE(saver);
    const std::string record = saver->RecordData();
    ASSERT_FALSE(player->EquippedToy());
    // Loading back the very record just taken leaves the contents alike, so the change in
    // EquippedToy comes from the loading itself.
    saver->ApplyData(record);
    EXPECT_TRUE(player->EquippedToy());
}

TEST_F(Bag, PotionsAndToysAreUsedButKeptAndAToyClosesTheScreen) {
    std::vector<int> used;
    for (auto* event : {&bag->OnUsePotion, &bag->OnUseToy})
        event->Listen(*bag, [&used](const Item& item) { used.push_back(item.itemID); });
    for (const int id : {kPotion, kBall}) bag->addItemToInventory(Row(id), false);
    // Away from home the Bag doesn't open on furniture, so the first confirm reaches the potion.
    player->m_House = nullptr;
    // The Bag opens on the potion, drunk by a confirm; the toy's tab shows the toy, used by the next.
    for (const char* action : {InputAction::Inventory, InputAction::UISubmit, InputAction::UITabRight}) Tap(action);
    // Drinking the potion must leave the Bag open and the game paused; the toy used next closes it
    // and brings the time scale back to 1.
    EXPECT_TRUE(player->paused);
    Tap(InputAction::UISubmit);

    EXPECT_EQ(used, (std::vector<int>{kPotion, kBall}));
    EXPECT_EQ(CountsIn(*bag->Potions), (Counts{{kPotion, 1}}));
    EXPECT_EQ(CountsIn(*bag->Toys), (Counts{{kBall, 1}}));
    EXPECT_FALSE(player->paused || bag->inventoryActive);
    EXPECT_EQ(Time::Scale(), 1);
}

// A confirm, a mouse's click and a finger's tap each use the potion at once, on every showing of the Bag, however the
// tab came to show: the same press does the same on every visit.
TEST_F(Bag, APotionIsDrunkAtOnePressOnEveryShowing) {
    int drunk = 0;
    bag->OnUsePotion.Listen(*bag, [&drunk](const Item&) { ++drunk; });
    bag->addItemToInventory(Row(kPotion), false);
    player->m_House = nullptr;
    // Each way takes the potion tab's cursor, though the ones that press actions ignore it. They
    // share one table so that a single loop can hold all of them to the same count.
    const std::pair<const char*, std::function<void(Inv_Controller&)>> presses[]{
        {"a confirm", [this](Inv_Controller&) { Tap(InputAction::UISubmit); }},
        {"a step away and back, then a confirm",
         [this](Inv_Controller& cursor) { cursor.Move(1, 0), cursor.Move(-1, 0), Tap(InputAction::UISubmit); }},
        {"a tab away and back, then a confirm",
         [this](Inv_Controller&) {
             Tap(InputAction::UITabRight), Tap(InputAction::UITabLeft), Tap(InputAction::UISubmit);
         }},
        {"a finger's tap on the slot", [](Inv_Controller& cursor) { cursor.FingerTap(true); }},
        {"a mouse's click on the slot", [](Inv_Controller& cursor) { cursor.PointerPress(); }},
    };
    // Opens the Bag once beforehand, so that the two taps at the head of each pass close and
    // reopen it. Drinking a potion doesn't close the Bag, so this stays in step from one pass to
    // the next.
    Tap(InputAction::Inventory);
    for (const auto& [way, press] : presses) {
        Tap(InputAction::Inventory);  // closes,
        Tap(InputAction::Inventory);  // and opens again on the Potions tab
        ASSERT_TRUE(bag->inventoryActive && bag->currentControl == bag->potionControl) << way;
        EXPECT_STREQ(bag->SubmitLabel(), "Use") << way;
        const int before = drunk;
        press(*bag->potionControl);
        // Exactly one more: it catches a press that only selects the slot as well as one that
        // drinks twice.
        EXPECT_EQ(drunk, before + 1) << way;
    }
}

// Equipping a toy is undone by equipping another: on every showing, a
// confirm or a tap on a toy equips it and closes the Bag.
TEST_F(Bag, AToyIsEquippedByTheFirstConfirmOrTapOnEveryShowing) {
    int equipped = 0;
    bag->OnUseToy.Listen(*bag, [&equipped](const Item&) { ++equipped; });
    // Two full stacks of the same ball can't merge, so slots 0 and 1 both hold a toy and the third
    // way has another one to tap.
    for (int stack = 0; stack < 2; ++stack) bag->Toys->addItemToInventory(kBall, Inventory::kMostInStack);
    player->m_House = nullptr;
    const std::pair<const char*, std::function<void()>> ways[]{
        {"a confirm", [this] { Tap(InputAction::UISubmit); }},
        {"a tap on the cursor's toy", [this] { bag->toyControl->FingerTap(true); }},
        {"a tap on another toy",
         [this] { bag->toyControl->PointAt(*bag->Toys, 1), bag->toyControl->FingerTap(false); }},
    };
    for (const auto& [way, use] : ways) {
        Tap(InputAction::Inventory);
        // Away from home the Bag reopens on the tab last used, so after the first pass it may
        // already show the toys. A tab to the right would then leave them.
        if (bag->currentControl != bag->toyControl) Tap(InputAction::UITabRight);
        ASSERT_TRUE(bag->inventoryActive && bag->currentControl == bag->toyControl) << way;
        const int before = equipped;
        use();
        EXPECT_EQ(equipped, before + 1) << way;
        EXPECT_FALSE(bag->inventoryActive) << way << ": the Bag closes";
    }
}

TEST_F(Bag, ThePreviewLooksDownOnRugsRaisesABroomDressesABaseBodyAndKeepsToysStill) {
    constexpr int kWand = 57, kWindUpToy = 60, kBroom = 303, kRug = 407, kShirt = 600;
    player->ToggleInventory();
    auto& panel = *FindComponent<ItemDescriptionUI>();
    // Shows an item and runs two frames so that the panel can build and pose the model before it
    // is measured. The reference is to the panel's current preview, so measure it before the next
    // call replaces it.
    const auto show = [&](int id) -> SceneObject& {
        const Item item = Row(id);
        panel.SetItem(&item, false);
        RunFrames(2);
        return *panel.previewObject;
    };
    show(kRug);
    // For a forward vector of length 1, a y below -0.8 means the camera points within about 37
    // degrees of straight down. The shirt's bound of -0.3 allows at most about 17 degrees below
    // level.
    EXPECT_LT(panel.cam->Owner().Forward().y, -0.8f);
    // Raised at one end, its length shows even when it has turned end on.
    const Vec3 broom = IconMaker::DrawnBounds(show(kBroom)).Size();
    // The height must be more than half the larger horizontal extent. A broom lying flat would
    // fail this, whichever way it has turned.
    EXPECT_GT(broom.y, 0.5f * std::max(broom.x, broom.z));

    SceneObject& body = SpawnModel(NewObject(), "human/body");
    panel.baseSkin = body.GetInChildren<SkinnedMeshRenderer>();
    SceneObject& shirt = show(kShirt);
    EXPECT_GT(panel.cam->Owner().Forward().y, -0.3f);
    EXPECT_TRUE(panel.baseSkin->Owner().ActiveSelf());
    // The shirt's bones must be those of the body, not of its own model, so that the two move as
    // one. The first bone stands for the rest.
    EXPECT_TRUE(shirt.GetInChildren<SkinnedMeshRenderer>()->bones[0]->IsWithin(body));
    EXPECT_LT(Distance(IconMaker::DrawnBounds(shirt).Center(), panel.UICamTarget->Position()), 0.05f);
    EXPECT_THAT(body.Forward(), Near(shirt.Forward()));
    show(kRug);
    // The base body is shown for clothes only as needed: going back to the rug has to hide it
    // again.
    EXPECT_FALSE(panel.baseSkin->Owner().ActiveSelf());

    // With fitting off, the panel's own placement can be read exactly: the wand hangs half a unit
    // low, while the wind-up toy sits at the origin. The toy must also have lost its Rigidbody, or
    // physics would move it in the preview.
    panel.autofit = false;
    EXPECT_THAT(show(kWand).LocalPosition(), Near({0, -0.5f, 0}));
    SceneObject& toy = show(kWindUpToy);
    EXPECT_TRUE(toy.LocalPosition() == Vec3() && !toy.GetInChildren<Rigidbody>());
}

TEST_F(Bag, TheCatalogueGroupsBySetAndGivesUpAPieceOnlyWhenItCanBePlaced) {
    bag->Furniture->addItemToInventory(kChair, 3);
    bag->Furniture->addItemToInventory(kLamp, 1);
    player->m_House = NewObject();
    player->ToggleInventory();
    FurnitureDisplay& sets = *bag->furnDisplay;
    // Two kinds of piece in two different sets give two rows; the three chairs count as one kind.
    ASSERT_EQ(sets.slotList.size(), 2u);
    // One kind of piece or several, a row opens a set, and says so.
    for (const auto& [row, label] : {std::pair{0, "Cute set"}, {1, "Garden set"}})
        EXPECT_EQ(sets.slotList[row]->Owner().Require("Label").Require<UiText>().text, label);
    // The push is an axis value. Zero leaves the row alone, and any step past an end wraps: from
    // row 0, -1 leads to row 1.
    for (const auto& [push, row] : {std::pair{1.0f, 1}, {0.0f, 1}, {-1.0f, 0}, {-1.0f, 1}}) {
        sets.MoveVertical(push);
        EXPECT_EQ(sets.current, row);
    }
    sets.OpenInventory(FurnSet::Garden);
    EXPECT_EQ(CountsIn(*sets.furnInv->inv), (Counts{{kLamp, 1}}));
    sets.OpenInventory(FurnSet::Cute);

    bag->canPlaceFurniture = [] { return false; };
    // A refusal has to leave both the count and the open Bag untouched.
    sets.furnInv->ClickButton();
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{kChair, 3}, {kLamp, 1}}));
    EXPECT_TRUE(bag->inventoryActive);

    // With no callback set nothing objects, so the same click now takes one chair, 3 to 2.
    bag->canPlaceFurniture = nullptr;
    sets.furnInv->ClickButton();
    EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{kChair, 2}, {kLamp, 1}}));
    EXPECT_FALSE(bag->inventoryActive);
    // The Bag has closed, yet the game stays paused, because placing the piece goes on in
    // furniture mode with its own input category.
    EXPECT_TRUE(player->paused && Use<Input>().CategoryEnabled(InputCategory::FurnitureMode));
}

TEST_F(Bag, TheBagOpensOnFurnitureAtHomeElseOnTheTabLastUsedWithPotionsForFurniture) {
    // The values double as the tab indices passed to OpenTab, so their order must follow that of
    // the tabs.
    enum { kFurniture, kPotions, kToys };
    const struct {
        bool atHome;
        int last;
        int opens;
    } cases[] = {
        {true, kToys, kFurniture}, {true, kPotions, kFurniture}, {false, kFurniture, kPotions},
        {false, kToys, kToys},     {false, kPotions, kPotions},
    };
    // Names the tab by comparing control pointers. Whatever is neither furniture nor potions is
    // reported as toys.
    const auto shown = [this] {
        return bag->currentControl == bag->furnControl     ? kFurniture
               : bag->currentControl == bag->potionControl ? kPotions
                                                           : kToys;
    };
    for (const auto& c : cases) {
        player->m_House = nullptr;
        if (c.atHome) player->m_House = NewObject();
        bag->OpenTab(c.last);
        player->ToggleInventory();  // the tab chosen above closes with the Bag
        player->ToggleInventory();
        EXPECT_EQ(shown(), c.opens) << "at home " << c.atHome << ", last on " << c.last;
        player->ToggleInventory();
    }
}

TEST_F(Bag, APieceThatStaysInTheBagSaysWhy) {
    struct Case {
        bool tiny;
        bool atHome;
        bool canOpen;
        const char* told;
    };
    bag->Furniture->addItemToInventory(kChair, 2);
    player->ToggleInventory();
    FurnitureDisplay& sets = *bag->furnDisplay;
    // Each case breaks a single condition, being tiny, away from home or refused by the callback,
    // and meets the other two. The alert can thus be traced to that one cause.
    for (const Case& c : {Case{true, true, true, "Grow back to place furniture"},
                          Case{false, false, true, "Furniture goes in your café or its yard"},
                          Case{false, true, false, "Get off to place furniture"}}) {
        SCOPED_TRACE(c.told);
        player->tiny = c.tiny;
        player->m_House = nullptr;
        if (c.atHome) player->m_House = NewObject();
        bag->canPlaceFurniture = [&c] { return c.canOpen; };
        sets.OpenInventory(FurnSet::Cute);
        EXPECT_STREQ(bag->SubmitLabel(), "Place");
        sets.furnInv->ClickButton();
        EXPECT_TRUE(Use<Alerts>().Holds(c.told));
        EXPECT_EQ(CountsIn(*bag->Furniture), (Counts{{kChair, 2}}));
        EXPECT_TRUE(bag->inventoryActive);
    }
}

TEST_F(Bag, APieceIsPickedUpOnlyIntoAFreeSlot) {
    const Ref<SceneObject> piece = NewObject();
    auto& pickup = piece->Add<PickUpItem>();
    pickup.item.itemID = kLamp;
    // Only the id was set by hand. The component needs a frame to run before isWall tells that the
    // lamp is a wall piece.
    RunFrames();
    EXPECT_TRUE(pickup.isWall);
    Fill(*bag->Furniture, kChair);
    // The grid is full of chairs, so a lamp finds neither a free slot nor a stack to join. The
    // piece stays in the world for the second try.
    EXPECT_FALSE(pickup.Pickup());
    bag->Furniture->deleteAllItems();
    EXPECT_TRUE(pickup.Pickup());
    RunFrames();
    // The Ref turns false once its object is destroyed, which is checked after a run of frames and
    // not straight after Pickup.
    EXPECT_FALSE(piece);
}

TEST_F(Bag, TheChestCrossesSidesRefusesWhenFullAndWritesBack) {
    bag->Potions->addItemToInventory(kPotion, 5);
    auto& chest = *FindComponent<StorageSwitcher>();
    chest.OpenStorage();
    chest.ActivateInv(1);
    InventoryStorage& tab = *chest.tabs[1];
    // Starts in the last column, from where a step right goes over to the other grid instead of
    // wrapping in its own. UseItem then moves one potion, which shows that the cursor has reached
    // the player's stack.
    tab.SetSlot(tab.inv->width - 1);
    tab.Move(1, 0);
    tab.UseItem();
    EXPECT_EQ(CountsIn(*tab.storageInventory), (Counts{{kPotion, 1}}));

    tab.storageInventory->deleteAllItems();
    // Balls fill the chest, so the potion has no stack to join and no free slot.
    Fill(*tab.storageInventory, kBall);
    tab.UseItem();
    EXPECT_EQ(Alert(), "No room in the chest");
    chest.CloseStorage();
    // 5 - 1 = 4: the refused move cost nothing. The Bag's grid is checked after CloseStorage,
    // which hands the player's side back to it.
    EXPECT_EQ(CountsIn(*bag->Potions), (Counts{{kPotion, 4}}));
    EXPECT_FALSE(player->paused);
}

TEST_F(Bag, EmptyingAStackMovesTheCursorOnToAFilledSlot) {
    bag->Potions->addItemToInventory(kPotion, 1);
    bag->Potions->addItemToInventory(kBall, 1);  // the grid takes any kind
    auto& chest = *FindComponent<StorageSwitcher>();
    chest.OpenStorage();
    chest.ActivateInv(1);
    InventoryStorage& tab = *chest.tabs[1];
    tab.PointAt(*tab.playerInventory, 0);
    // Moves the only potion out, emptying slot 0 under the cursor. The ball in slot 1 is then the
    // one filled slot on this side.
    tab.UseItem();
    ASSERT_TRUE(tab.Current()) << "the chest's cursor stayed on the emptied slot";
    EXPECT_EQ(tab.Current()->item->itemID, kBall);

    // The chest hands the Bag back packed, so the Bag's old slot may now be empty.
    player->m_House = nullptr;
    // Puts the Bag's cursor where the ball was before packing moved it to slot 0, so opening has
    // to find a filled slot anew.
    bag->potionControl->m_CurSlot = 1;
    chest.CloseStorage();
    player->ToggleInventory();
    bag->OpenTab(1);
    ASSERT_TRUE(bag->potionControl->Current()) << "the Bag opened on an empty slot";
    EXPECT_EQ(bag->potionControl->Current()->item->itemID, kBall);
}

TEST_F(Bag, TheBagAndTheChestOfferUseOnlyWhereItActs) {
    player->m_House = nullptr;
    player->ToggleInventory();
    const SceneObject& screen = *bag->BG;
    // The comma runs the frames first and then reads the prompt, so each check sees the state set
    // just before it.
    const auto offered = [&] { return RunFrames(), OffersConfirm(screen); };
    EXPECT_FALSE(offered()) << "an empty catalogue";
    bag->OpenTab(2);
    EXPECT_FALSE(offered()) << "no toys";
    bag->addItemToInventory(Row(kBall), false);
    bag->toyControl->SetSlot(0);
    EXPECT_TRUE(offered()) << "on a toy";
    bag->toyControl->SetSlot(1);
    EXPECT_FALSE(offered()) << "beside it";

    bag->Furniture->addItemToInventory(kChair, 1);
    bag->OpenTab(0);
    // Confirming on a set opens it, which works anywhere. Confirming on a piece places it, so that
    // prompt also needs a home.
    EXPECT_TRUE(offered()) << "on a set";
    bag->furnDisplay->OpenInventory(FurnSet::Cute);
    EXPECT_FALSE(offered()) << "on a chair away from home";
    player->m_House = NewObject();
    EXPECT_TRUE(offered()) << "on a chair at home";
    // Closes the Bag before the chest's screen is opened.
    player->ToggleInventory();

    auto& chest = *FindComponent<StorageSwitcher>();
    chest.OpenStorage();
    chest.ActivateInv(1);
    RunFrames();
    EXPECT_FALSE(OffersConfirm(*chest.screen)) << "no potions either side";
    InventoryStorage& tab = *chest.tabs[1];
    tab.storageInventory->addItemToInventory(kPotion, 1);
    tab.PointAt(*tab.storageInventory, 0);
    RunFrames();
    EXPECT_TRUE(OffersConfirm(*chest.screen)) << "a potion to move";
}

TEST_F(Bag, ASavedGridMergesItsStacksAndDropsWhatMakesNoSense) {
    auto& saver = NewObject().Add<SaveInventory>();
    saver.inventory = bag->Toys;
    // The two entries of 9001 merge to 500 + 400 = 900. The entry with id 123456 and the one with
    // a count of -4 are dropped without an error.
    saver.ApplyData(R"({"items": [{"itemID": 9001, "itemValue": 500}, {"itemID": 9002, "itemValue": 1},
        {"itemID": 9001, "itemValue": 400}, {"itemID": 123456, "itemValue": 1}, {"itemID": 9003, "itemValue": -4}]})");
    // Loading its own record must change nothing, so loading replaces the contents; if it added to
    // them, the counts would double.
    saver.ApplyData(saver.RecordData());
    // A record of the wrong shape throws, and the counts checked next show that the grid keeps
    // what it had.
    EXPECT_THROW(saver.ApplyData(R"({"items": 3})"), RecordError);
    EXPECT_EQ(CountsIn(*bag->Toys), (Counts{{kChair, 900}, {kLamp, 1}}));
}

TEST_F(Bag, ConversationsGiveTestAndTakeItems) {
    const auto run = [](const char* script) { return Dialogue().scripts.Run(script, "test"); };
    // The count 2.9 is cut to 2, and the name matches in lower case. The token lands in no slot of
    // the toys, and PlayerHasItem says no to it.
    run("GiveItems('test ball', 2.9) GiveItemToPlayer('Test Token')");
    EXPECT_EQ(CountsIn(*bag->Toys), (Counts{{kBall, 2}}));
    EXPECT_TRUE(Dialogue().scripts.IsTrue("PlayerHasItem('Test Ball') and not PlayerHasItem('Test Token')", "test"));
    // One call takes both balls. The unknown name raises an alert instead of stopping the script.
    run("TakeItemFromPlayer('Test Ball') GiveItemToPlayer('Moon')");
    EXPECT_TRUE(CountsIn(*bag->Toys).empty());
    EXPECT_EQ(Alert(), "MISSING ITEM Moon");
}

TEST_F(Bag, TheAuthoringCommandsFillTidyAndRefreshAGrid) {
    Inventory& grid = *bag->Furniture;
    for (const int id : {kChair, kLamp}) grid.addItemToInventory(id, id == kChair ? 1 : 5);
    // Uses up the single chair and leaves a gap in slot 0, which sorting then closes by moving the
    // lamps there.
    grid.RemoveAtIndex(kChair);
    grid.sortItems();
    grid.ReloadItems();
    EXPECT_EQ(grid.ViewAt(0)->item->itemID, kLamp);
    // The lamps went in as 5 and come out as 1, so reloading doesn't keep the counts of stacks.
    EXPECT_EQ(CountsIn(grid), (Counts{{kLamp, 1}}));

    bag->Clothes->deleteAllItems();
    bag->Clothes->AddAllHair();
    // Compares the number of slots used with the number of hair rows, so each row needs a stack of
    // its own.
    EXPECT_EQ(std::ssize(bag->Clothes->getItemList()),
              std::ranges::count(ItemDatabase().itemList, ItemSubType::Hair, &Item::itemSubType));

    bag->GiveAll();
    // Rows whose type has no grid in the Bag are passed over; the others must all be found, so the
    // grids need room for the whole database.
    for (const Item& row : ItemDatabase().itemList)
        EXPECT_TRUE(!bag->GetInventoryType(row.itemType) || bag->getItemGameObjectByName(row)) << row.itemName;
}

TEST_F(Bag, QuickGainsOfMoneyAddUpOnTheLine) {
    const UiText& line = *MireloGlobal::newItem()->moneyText;
    // Reads the line straight after the change, without running a frame, so the text has to be set
    // within the call.
    const auto change = [&](float amount) { return MireloGlobal::lua()->AddRemoveMoney(amount), line.text; };
    EXPECT_EQ(change(10.7f), "+10");
    EXPECT_EQ(change(5), "+15");
    // Long enough for the running sum to lapse, so the next gain reads "+1" and not "+16". The
    // loss after it also starts afresh: "-30", not "-29".
    RunSeconds(5);
    EXPECT_EQ(change(1), "+1");
    EXPECT_EQ(change(-30), "-30");
}

// A price paid as takings come in: the purse reads all she has from the frame the money moves, and the line beside it
// what moved it last.
TEST_F(Bag, ThePurseReadsAllSheHasAtOnceAndTheLineTheLatestChange) {
    NewItemDisplay& display = *MireloGlobal::newItem();
    const UiText& purse = *MireloGlobal::timeDate()->UIMoney;
    const struct {
        float change;
        const char* line;
    } turns[] = {{-60, "-60"}, {32, "+32"}, {8, "+40"}, {-5, "-5"}, {-20, "-20"}};
    for (const auto& [change, line] : turns) {
        MireloGlobal::lua()->AddRemoveMoney(change);
        RunFrames(1);
        EXPECT_EQ(display.moneyText->text, line);
        EXPECT_EQ(purse.text, MoneyText(DialogueBridge::Money())) << line;
    }
    display.Settle();
    MireloGlobal::lua()->AddRemoveMoney(7);
    EXPECT_EQ(display.moneyText->text, "+7") << "after a pause, at once";
}

// Takings made during a talk wait, line and sale's card, for it to end; the purse counts them at once.
TEST_F(Bag, TakingsDuringATalkAreToldAtItsEnd) {
    NewItemDisplay& display = *MireloGlobal::newItem();
    const UiText& line = *display.moneyText;
    // Adds a one-line conversation of its own, so that the test doesn't lean on the game's
    // dialogue.
    Dialogue().database.MergeConversations("== Chat\nKiva: Hello.\n", "test.talk");
    ASSERT_TRUE(Dialogue().StartConversation("Chat"));
    RunSeconds(0.5f);
    MireloGlobal::lua()->AddTakings(32);
    // Waits well past the display's own delay, so that what holds the line back is the talk and
    // not the delay.
    RunSeconds(display.moneyDisplayDelay + 3);
    EXPECT_NE(line.text, "+32");
    EXPECT_EQ(MireloGlobal::timeDate()->UIMoney->text, MoneyText(DialogueBridge::Money()));
    Dialogue().StopConversation();
    // The held-back takings appear within two frames of the talk's end, not during
    // StopConversation itself.
    RunFrames(2);
    EXPECT_EQ(line.text, "+32");

    // Lets the first sum lapse; otherwise the next takings would join it and read 32 + 12 = "+44".
    RunSeconds(display.moneyDisplayDelay + 3);
    MireloGlobal::lua()->AddTakings(12);
    EXPECT_EQ(line.text, "+12") << "out of a talk, at once";
}

}  // namespace
}  // namespace mirelo
