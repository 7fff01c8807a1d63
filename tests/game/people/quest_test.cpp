/*
 * Plays quests through the same doors the game uses: Lua calls as conversations make them, the
 * bridge's own methods, a handler's triggers, and whole talks with Kiva and the neighbours. Each
 * of these changes the story state, and the tests read the outcome back as entry states, pointers,
 * money or the text of a quest card. The early tests use a small made-up quest, Errand; the later
 * ones run the shipped quests, translations and saved games. Several results appear only after
 * frames, a recheck interval or a day change, so the order of calls within a test matters.
 */
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/text_table.h"
#include "engine/script/data.h"
#include "game/items/pick_up_item.h"
#include "game/people/quests/quest_handler.h"
#include "game/people/quests/quest_pointers.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/time_date_manager.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using Check = QuestHandler::CheckTrigger;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Gives each test a bridge, a manager and a handler on objects of their own, with the handler set
// to a three-entry quest. The tests reach the same quest either by Lua or by calling these
// components directly.
class QuestTest : public SceneTest {
protected:
    // The members below are built before this body runs, which is why it can already use manager
    // and handler. The manager needs its timeDate set here, as the tests call DayChange through
    // it.
    QuestTest() {
        Dialogue().database.quests.push_back({"Errand", "", {"one", "two", "three"}, {}});
        manager.timeDate = manager.Owner().Add<TimeDateManager>();
        handler.quest = "Errand";
    }

    ScriptValue Lua(const char* script) { return Dialogue().scripts.Run(script, "test"); }

    /// The first letter of each entry's state.
    std::string Entries() {
        // Entries are numbered from 1, not 0. "sau" reads: entry 1 succeeded, entry 2 is active,
        // entry 3 has not been reached.
        std::string letters;
        for (int entry : {1, 2, 3}) letters += QuestStateName(Story().GetEntryState("Errand", entry))[0];
        return letters;
    }

    DialogueBridge& bridge = NewObject().Add<DialogueBridge>();
    QuestManager& manager = NewObject().Add<QuestManager>();
    QuestHandler& handler = NewObject().Add<QuestHandler>();
};

TEST_F(QuestTest, ConversationsMoveAQuestOnOnlyInOrder) {
    // Starting makes entry 1 active. Entry 2 is not active yet and -1 is no entry, so both
    // advances are ignored and the letters stay "auu".
    Lua("StartQuest('Errand'); AdvanceQuest('Errand', 2); AdvanceQuest('Errand', -1)");
    EXPECT_EQ(Entries(), "auu");
    // 1.7 counts as entry 1, which succeeds and opens entry 2. The second StartQuest must not set
    // a running quest back to its beginning, or this would read "auu" again.
    Lua("AdvanceQuest('Errand', 1.7); StartQuest('Errand')");
    EXPECT_EQ(Entries(), "sau");
    // TurnIn answers true only in the middle of these three cases: with entry 2 active it is too
    // early, with entry 2 done the last entry is active, and once the quest is finished there is
    // nothing left to hand in.
    EXPECT_FALSE(Lua("return TurnIn('Errand')").AsBool());
    EXPECT_TRUE(Lua("AdvanceQuest('Errand', 2); return TurnIn('Errand')").AsBool());
    EXPECT_FALSE(Lua("FinishQuest('Errand'); return TurnIn('Errand')").AsBool());
}

TEST_F(QuestTest, TheBridgeKeepsMoneyAndItsFunctionsGoWithIt) {
    // 0 + 12.5 - 20 = -7.5: the balance may go below zero and is not clamped. All these numbers
    // are exact as floats, so comparing with EXPECT_EQ holds.
    Lua("Variable.PlayerMoney = 0; AddRemoveMoney(12.5); AddRemoveMoney(-20)");
    EXPECT_EQ(DialogueBridge::Money(), -7.5f);
    // The Lua functions exist only while the bridge is enabled, so a script that calls one after
    // this would not find it; enabling registers them again.
    bridge.SetEnabled(false);
    EXPECT_FALSE(Dialogue().scripts.HasFunction("AddRemoveMoney"));
    bridge.SetEnabled(true);
    EXPECT_TRUE(Dialogue().scripts.HasFunction("AddRemoveMoney"));
}

TEST_F(QuestTest, ATriggerNeedsItsEntryActiveAndItsConditionTrue) {
    // Both rows listen for sleep. The first is held back by its condition, as Variable.ready is
    // not set yet, and the second by its entry, since 3 is not active on either night.
    handler.QuestTriggers = {
        {.entry = 1, .checkType = Check::Sleep, .luaConditions = "Variable.ready", .luaScript = "Variable.ran = 1"},
        {.entry = 3, .checkType = Check::Sleep}};
    bridge.StartQuest("Errand");
    RunFrames();
    manager.timeDate->DayChange();
    EXPECT_EQ(Entries(), "auu");
    Story().SetVariable("ready", true);
    // The same event now finds the condition true: the script runs and entry 1 gives way to entry
    // 2. Entry 3 stays "u", so one night does not run through the whole list.
    manager.timeDate->DayChange();
    EXPECT_EQ(Entries(), "sau");
    EXPECT_EQ(Story().GetVariable("ran").AsInt(), 1);
}

TEST_F(QuestTest, ALoadTriggerComesOnceAfterTheWorldOpens) {
    // The first row is tied to entry 1 and moves it on. The second has entry -1 and no
    // auto-advance, so it belongs to no entry and just runs its script; it adds to a counter, so
    // that a second firing would show as 2.
    handler.QuestTriggers = {{.entry = 1, .checkType = Check::Load, .luaConditions = "Variable.ready"},
                             {.entry = -1,
                              .checkType = Check::Load,
                              .autoAdvanceEntry = false,
                              .luaConditions = "true",
                              .luaScript = "Variable.loads = (Variable.loads or 0) + 1"}};
    bridge.StartQuest("Errand");
    Story().SetVariable("ready", true);
    // One frame is too soon for a load trigger, and after six in all it has fired. The count of 1
    // shows that the frames in between did not fire it again.
    RunFrames(1);
    EXPECT_EQ(Entries(), "auu") << "not while the world is still starting";
    RunFrames(5);
    EXPECT_EQ(Entries(), "sau");
    EXPECT_EQ(Story().GetVariable("loads").AsInt(), 1);
}

TEST_F(QuestTest, DroppingTheAnimalReopensThePickUp) {
    handler.QuestTriggers = {{.entry = 1, .checkType = Check::AnimalPickup, .undoAnimalDrop2 = true}};
    bridge.StartQuest("Errand");
    // Firing completes entry 1 and opens entry 2. The drop takes back both: 1 is active again and
    // 2 returns to unreached, "auu".
    handler.FireTrigger(0);
    handler.DropAnimal(0);
    EXPECT_EQ(Entries(), "auu");
    handler.FireTrigger(0);
    // This time entry 2 is done before the drop. Entry 1 still opens again, but the finished entry
    // 2 keeps its success, and entry 3 is left unreached: "asu".
    handler.AdvanceEntry(2);
    handler.DropAnimal(0);
    EXPECT_EQ(Entries(), "asu");
}

TEST_F(QuestTest, FurnitureIsFoundByNameAndChairsAreCountedByKindIndoorsOnly) {
    bridge.furnitureParent = NewObject();
    // The yard hangs below the furniture parent, so a plain search down from the parent would
    // reach its pieces too. The lookups have to leave this branch out, which the Garden Chair
    // checks.
    bridge.outdoorFurniture = bridge.furnitureParent->AddChild("Yard");
    const auto place = [](SceneObject& area, int id, const char* name) {
        Item& item = area.AddChild(name).Add<PickUpItem>().item;
        item.itemID = id;
        item.itemName = name;
    };
    // Only the first element spells out std::pair, and it fixes the type that the bare braces
    // after it are read as. The two Cute Chairs share an itemID on purpose, to show that twins
    // count as one kind.
    for (const auto& [id, name] : {std::pair(1, "Cute Chair"), {1, "Cute Chair"}, {2, "Rad Chair"}, {3, "Armchair"}})
        place(*bridge.furnitureParent, id, name);
    place(*bridge.outdoorFurniture, 4, "Garden Chair");
    // FurnitureInCafe wants the whole name but ignores case, so "chair" alone finds nothing.
    // FurnitureTypeCafe is content with a part of the name, so "ARM" finds the Armchair.
    EXPECT_TRUE(bridge.FurnitureInCafe("cute chair"));
    EXPECT_FALSE(bridge.FurnitureInCafe("chair"));
    EXPECT_FALSE(bridge.FurnitureInCafe("Garden Chair")) << "the yard is no part of the café";
    EXPECT_TRUE(bridge.FurnitureTypeCafe("ARM"));
    EXPECT_FALSE(bridge.FurnitureTypeCafe("Garden"));
    // ChairTypes both returns the count and leaves it in a story variable, where conditions can
    // read it without calling the function.
    EXPECT_EQ(Lua("return ChairTypes()").AsInt(), 2);
    EXPECT_EQ(Story().GetVariable("differentChairTypes").AsInt(), 2);
}

TEST_F(QuestTest, APointerLeadsOnlyWhileItsEntryIsToBeDoneAndItsConditionHolds) {
    auto& pointers = NewObject().Add<QuestPointers>();
    pointers.pointers = {{"Errand", 2, "Bed", "not Variable.slept"}, {"Errand", 3, "Kiva", ""}};
    // PointedTo gives back something to call, so each bed() or kiva() below asks afresh rather
    // than repeating an answer taken here.
    const auto bed = PointedTo("Bed"), kiva = PointedTo("Kiva");
    RunFrames();
    EXPECT_FALSE(bed() || kiva());
    bridge.StartQuest("Errand");
    bridge.AdvanceQuest("Errand", 1);
    EXPECT_TRUE(bed() && !kiva()) << "at once";
    // Setting a variable is not a quest change, so the pointer stays until the next recheck.
    // Starting, advancing and finishing the quest show at once, with no frames run in between.
    Story().SetVariable("slept", true);
    EXPECT_TRUE(bed()) << "conditions are looked at twice a second";
    RunSeconds(pointers.recheckSeconds + 0.1f);
    EXPECT_FALSE(bed());
    bridge.AdvanceQuest("Errand", 2);
    EXPECT_TRUE(kiva());
    Lua("FinishQuest('Errand')");
    EXPECT_FALSE(bed() || kiva());
}

TEST_F(QuestTest, OfRowsForTheNearestOnlyTheClosestOneThatCanBeMetLeads) {
    auto& pointers = NewObject().Add<QuestPointers>();
    // The fifth field puts a row in the contest for the nearest, where one row leads at a time.
    // Bed lacks it, so it leads beside whichever of the three wins.
    pointers.pointers = {{"Errand", 1, "Oliver", "", true},
                         {"Errand", 1, "Tansy", "not Variable.metTansy", true},
                         {"Errand", 1, "Zuzu", "", true},
                         {"Errand", 1, "Bed", ""}};
    // An empty distance stands for someone who cannot be reached now, such as Zuzu asleep, and
    // keeps that row out of the contest. The transparent std::less<> lets find take a string_view.
    std::map<std::string, std::optional<float>, std::less<>> metres{{"Oliver", 20}, {"Tansy", 10}, {"Zuzu", {}}};
    // Bed has no place in the map, so this may be asked only about the names in the nearest rows;
    // the result of find is used without a check for a miss.
    pointers.distanceTo = [&metres](std::string_view name) { return metres.find(name)->second; };
    const auto points = [&pointers] {
        pointers.OnFrame();
        std::string names;
        for (const char* name : {"Oliver", "Tansy", "Zuzu", "Bed"})
            if (pointers.PointsTo(name)) names += names.empty() ? name : std::string(" ") + name;
        return names;
    };
    bridge.StartQuest("Errand");
    RunFrames();
    EXPECT_EQ(points(), "Tansy Bed") << "the nearest, and a row of its own";
    // Tansy leads from 10 m. Oliver at 8 m is nearer by 2 and does not take over; at 6 m, nearer
    // by 4, he does. The margin keeps the bubble from flitting between two people at about the
    // same distance.
    metres["Oliver"] = 8;
    RunSeconds(pointers.recheckSeconds + 0.1f);
    EXPECT_EQ(points(), "Tansy Bed") << "a little nearer does not take the bubble away";
    metres["Oliver"] = 6;
    RunSeconds(pointers.recheckSeconds + 0.1f);
    EXPECT_EQ(points(), "Oliver Bed");
    // Three changes land in one recheck: Zuzu gets a distance, Oliver loses his, and Tansy's
    // condition fails although she still stands at 10 m. The margin does not hold the lead for
    // Oliver, who can no longer be met.
    metres["Zuzu"] = 1;
    metres["Oliver"] = {};
    Story().SetVariable("metTansy", true);
    RunSeconds(pointers.recheckSeconds + 0.1f);
    EXPECT_EQ(points(), "Zuzu Bed") << "once awake, and never one whose condition fails";
}

TEST_F(QuestTest, WhileNoQuestIsUnderWayGiversOfQuestsStillToBeHadAreNamedAndTheNearestLeads) {
    Dialogue().database.quests.push_back({"Chore", "", {"one"}, {}});
    Dialogue().database.quests.push_back({"Favour", "", {"one"}, {}});
    auto& pointers = NewObject().Add<QuestPointers>();
    // Entry 0 is the quest before it has been started, and the sixth field marks the row as a
    // giver's. Tansy has two such rows, so that one can fail while the other still counts.
    pointers.pointers = {{"Errand", 0, "Oliver", "", true, true},
                         {"Chore", 0, "Tansy", "not Variable.shy", true, true},
                         {"Favour", 0, "Tansy", "", true, true}};
    std::map<std::string, std::optional<float>, std::less<>> metres{{"Oliver", 20}, {"Tansy", {}}};
    pointers.distanceTo = [&metres](std::string_view name) { return metres.find(name)->second; };
    // Waits out a recheck every time, because changed distances and variables are noticed only
    // then.
    const auto points = [this, &pointers] {
        RunSeconds(pointers.recheckSeconds + 0.1f);
        std::string names;
        for (const char* name : {"Oliver", "Tansy"})
            if (pointers.PointsTo(name)) names += names.empty() ? name : std::string(" ") + name;
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(points(), "Oliver") << "one bubble, to the one awake";
    // Givers ignores distance, unlike the pointer, so Tansy is named while she has none, and only
    // once for her two quests.
    EXPECT_EQ(pointers.Givers(), (Names{"Oliver", "Tansy"})) << "each once, asleep or not";
    metres["Tansy"] = 10;
    EXPECT_EQ(points(), "Tansy");
    bridge.StartQuest("Errand");
    EXPECT_EQ(points(), "") << "nobody while a quest is under way";
    EXPECT_EQ(pointers.Givers(), Names{});
    Lua("FinishQuest('Errand')");
    // Oliver's Errand is done and shy rules out Tansy's Chore, so her Favour row alone keeps her
    // pointed to. Once Favour is done as well, Chore is still barred and nobody is left.
    Story().SetVariable("shy", true);
    EXPECT_EQ(points(), "Tansy") << "a quest done is not given again; another of hers still is";
    EXPECT_EQ(pointers.Givers(), Names{"Tansy"});
    bridge.StartQuest("Favour");
    Lua("FinishQuest('Favour')");
    EXPECT_EQ(points(), "");
    EXPECT_EQ(pointers.Givers(), Names{}) << "nor one whose condition fails";
}

TEST_F(QuestTest, TheWelcomeCommitteeNamesWhoIsStillToBeGreeted) {
    // The entry's text holds script that is worked out each time it is formatted, so the same
    // string gives a shorter list after each greeting and another wording after a change of
    // language.
    const std::string greet = Dialogue().database.FindQuest("The Welcome Committee")->entries[0];
    const auto shown = [&greet] { return Dialogue().scripts.Format(greet, "test").Plain(); };
    Lua("CountNeighbours()");
    // The count's words are held together, so that a wrap never leaves "go)" alone.
    EXPECT_EQ(shown(), "Greet Malcolm, Oliver, Sorrel, Tansy and Zuzu (5\u00a0to\u00a0go)");
    Lua("AddFriendship('Oliver', 5); AddFriendship('Tansy', 5); CountNeighbours()");
    EXPECT_EQ(shown(), "Greet Malcolm, Sorrel and Zuzu (3\u00a0to\u00a0go)");
    Lua("AddFriendship('Malcolm', 5); AddFriendship('Zuzu', 5); CountNeighbours()");
    EXPECT_EQ(shown(), "Greet Sorrel (1\u00a0to\u00a0go)");
    Use<Localization>().SetLanguage("zh");
    EXPECT_EQ(shown(), "和Sorrel打招呼（还差1位）");
    // Kiva's friendship is not among the five that count. The quest is started only after the last
    // greeting, so it is CountNeighbours, finding nobody left, that moves the list on to entry 2.
    Lua("AddFriendship('Sorrel', 5); AddFriendship('Kiva', 5); StartQuest('The Welcome Committee'); CountNeighbours()");
    Use<Localization>().SetLanguage("en");
    EXPECT_EQ(Story().GetEntryState("The Welcome Committee", 2), QuestState::Active) << "all five greeted";
}

// Whoever she met before Kiva gave the list is left off it, and Kiva's words count the names it shows: as she gives
// it, and as the report is handed in.
TEST_F(QuestTest, KivaCountsTheNeighboursHerListNamed) {
    Dialogue().scripts.RegisterFunction("PlayerName", [](const ScriptArgs&) { return ScriptValue("Pip"); });
    // Plays a talk through and returns every line spoken. At a menu it picks the response whose
    // text is the given answer, and it leaves the talk when there is no such response. The limit
    // of 40 steps ends a talk that would loop.
    const auto talkToKiva = [](std::string_view answer) {
        std::string said;
        EXPECT_TRUE(Dialogue().StartConversation("Kiva"));
        for (int steps = 0; Dialogue().IsConversationActive() && steps < 40; ++steps) {
            if (Dialogue().Line()) {
                said += Dialogue().Line()->text.Plain() + "\n";
                Dialogue().Continue();
                continue;
            }
            const std::vector<FormattedText> answers = Dialogue().Responses();
            const auto chosen = std::ranges::find(answers, answer, &FormattedText::Plain);
            if (chosen == answers.end()) break;
            Dialogue().Choose(static_cast<int>(chosen - answers.begin()));
            // The answer is used up after one menu, so a later menu is not answered with it again.
            answer = {};
        }
        Dialogue().StopConversation();
        return said;
    };
    const std::string greet = Dialogue().database.FindQuest("The Welcome Committee")->entries[0];
    const struct {
        std::vector<const char*> metBefore;
        const char* list;
        const char* card;
        const char* report;
    } cases[] = {
        {{}, "Five neighbours", "(5\u00a0to\u00a0go)", "All five!"},
        {{"Malcolm"}, "Four neighbours", "(4\u00a0to\u00a0go)", "All four!"},
        {{"Malcolm", "Oliver", "Tansy"}, "Two neighbours", "(2\u00a0to\u00a0go)", "Both of them!"},
        {{"Malcolm", "Oliver", "Sorrel", "Tansy"}, "One neighbour", "(1\u00a0to\u00a0go)", "That's everyone!"},
    };
    for (const auto& [metBefore, list, card, report] : cases) {
        SCOPED_TRACE(list);
        // Each case needs a world in which nobody has been greeted: the one before ended with all
        // five as friends, which would leave this one an empty list.
        Dialogue().ResetDatabase();
        Lua("AddFriendship('Kiva', 20); StartQuest('Getting Started'); FinishQuest('Getting Started')");
        for (const char* name : metBefore) Story().SetFriendship(name, 5);
        EXPECT_THAT(talkToKiva("Need a hand?"), HasSubstr(list));
        EXPECT_THAT(Dialogue().scripts.Format(greet, "test").Plain(), HasSubstr(card));
        // Greets everyone, those met before included. With Malcolm met first, the list named four
        // and the report must say "All four!", not five, though five friendships now stand.
        Lua("for _, name in ipairs { 'Malcolm', 'Oliver', 'Sorrel', 'Tansy', 'Zuzu' } do AddFriendship(name, 5) end "
            "CountNeighbours()");
        const std::string said = talkToKiva("");
        EXPECT_THAT(said, HasSubstr(report));
        // The string_view makes this compare the text; two const char pointers would be compared
        // by address.
        if (std::string_view(report) != "All five!") {
            EXPECT_THAT(said, Not(HasSubstr("All five")));
        }
        EXPECT_EQ(Story().GetQuestState("The Welcome Committee"), QuestState::Success);
        TakeErrors();
    }
    // A game saved with the list in hand but not its length: the card showed four names, so she counts four.
    Dialogue().ResetDatabase();
    Lua("AddFriendship('Kiva', 20); StartQuest('Getting Started'); FinishQuest('Getting Started'); "
        "AddFriendship('Malcolm', 5); CountNeighbours(); StartQuest('The Welcome Committee')");
    EXPECT_THAT(Dialogue().scripts.Format(greet, "test").Plain(), HasSubstr("(4\u00a0to\u00a0go)"));
    // Counts after each greeting, so the number left falls 4, 3, 2, 1, 0 before the report. Kiva
    // must still say four, the length when the list was first shown, and not a later count.
    Lua("for _, name in ipairs { 'Oliver', 'Sorrel', 'Tansy', 'Zuzu' } do AddFriendship(name, 5); CountNeighbours() "
        "end");
    EXPECT_THAT(talkToKiva(""), HasSubstr("All four!"));
    TakeErrors();
}

TEST_F(QuestTest, TheWelcomeCommitteeCardCountsDownAtTheGreetingItself) {
    Lua("StartQuest('The Welcome Committee'); CountNeighbours()");
    int refreshes = 0;
    Story().OnQuestsChanged.Listen(bridge, [&refreshes] { ++refreshes; });
    Lua("Meet('Oliver')");
    EXPECT_EQ(refreshes, 1) << "the card reads anew while the talk goes on";
    // Meeting Oliver twice refreshes the card twice but takes him off the list once: 5 - 1 = 4 are
    // left.
    Lua("Meet('Oliver')");
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(Lua("return NeighboursLeft()").AsFloat(), 4);
}

TEST_F(QuestTest, EveryShippedQuestReadsInEveryLanguageAndItsScriptsRunThere) {
    // Some entries work their text out from where Malcolm is and what time it is, so both are set
    // before any entry is formatted.
    Story().SetActorField("Malcolm", "CurrentLocation", "General Store");
    Story().SetVariable("Time", 22);
    // English is each text's own field name.
    const auto translated = [](const std::string& text, std::string_view language) {
        return language == "en" || TextTable::Global().Has(text, language);
    };
    for (const std::string_view language : kLanguages) {
        Use<Localization>().SetLanguage(language);
        for (const Quest& quest : Dialogue().database.quests) {
            // The fixture's own quest is not a shipped one and has no translations to look for.
            if (quest.title == "Errand") continue;
            EXPECT_TRUE(translated(quest.title, language)) << quest.title << " in " << language;
            for (const std::string& entry : quest.entries) {
                EXPECT_TRUE(translated(entry, language)) << entry << " in " << language;
                // A brace left in the plain text would be a piece of script that Format did not
                // replace.
                EXPECT_THAT(Dialogue().scripts.Format(entry, quest.title).Plain(), Not(HasSubstr("{"))) << language;
            }
        }
    }
    // Index 5 is entry 6, as the list counts from 0 and quest entries from 1.
    const std::string buyChair = Dialogue().database.FindQuest("Getting Started")->entries[5];
    Use<Localization>().SetLanguage("de");
    EXPECT_THAT(Dialogue().scripts.Format(buyChair, "test").Plain(),
                AllOf(HasSubstr("Stuhl bei Malcolm, am Kramladen."), HasSubstr("Schläft er schon")));
    Use<Localization>().SetLanguage("en");
    EXPECT_THAT(Dialogue().scripts.Format(buyChair, "test").Plain(), HasSubstr("Malcolm, at the general store."));
}

// Saved games keep the first list's entries by number, and older ones sent her to bed (7) before Kiva (8), who now
// comes first: whatever such a game has done stays done, and nothing is asked for twice.
TEST_F(QuestTest, TheFirstListSavedWhenTheBedCameBeforeKivaNeitherLosesNorRepeatsAStep) {
    constexpr const char* kFirstList = "Getting Started";
    constexpr float kWelcomeFund = 300;
    Dialogue().scripts.RegisterFunction("PlayerName", [](const ScriptArgs&) { return ScriptValue("Pip"); });
    // This world has no player, cat or kitchen, and the list is past the steps that ask for them.
    for (const char* nothing : {"AnimalTypeCafe", "FreshFood", "OnDisplay", "FurnitureTypeCafe"})
        Dialogue().scripts.RegisterFunction(nothing, [](const ScriptArgs&) { return ScriptValue(false); });
    // The world's own rows for loading and sleeping.
    handler.quest = kFirstList;
    // Takes the rows from the shipped village data rather than copying them here, so a change to
    // the game's scripts is tested too.
    for (const Data& quest : Data::Load("dialogue/village.lua")["quests"].Items()) {
        if (quest["title"].Text() != kFirstList) continue;
        for (const Data& row : quest["triggers"].Items()) {
            const std::string on = row["on"].Text();
            if (on != "Sleep" && on != "Load") continue;
            // The rows are rebuilt below with a fixed entry of -1 and no auto-advance. A row with
            // an entry of its own would lose it there, so the test stops instead.
            ASSERT_EQ(row["entry"].Int(-1), -1) << "a row that moves entries on in order";
            handler.QuestTriggers.push_back({.entry = -1,
                                             .checkType = on == "Sleep" ? Check::Sleep : Check::Load,
                                             .autoAdvanceEntry = false,
                                             .luaConditions = row["when"].Text(),
                                             .luaScript = row["script"].Text()});
        }
    }
    const auto entries = [&] {
        std::string letters;
        for (int entry = 1; entry <= 8; ++entry) letters += QuestStateName(Story().GetEntryState(kFirstList, entry))[0];
        return letters + " " + std::string(QuestStateName(Story().GetQuestState(kFirstList)));
    };
    RunFrames(2);
    // As a game is loaded: its record, then the rows that catch up on it.
    const auto load = [&](const nlohmann::json& save) {
        ASSERT_TRUE(Story().FromJson(save.dump()));
        for (int index = 0; index < std::ssize(handler.QuestTriggers); ++index)
            if (handler.QuestTriggers[index].checkType == Check::Load) handler.FireTrigger(index);
    };
    const auto tellKiva = [] {
        ASSERT_TRUE(Dialogue().StartConversation("Kiva"));
        Dialogue().SkipToEnd();
    };
    // One save followed through three moments: after loading, after talking to Kiva, and after a
    // night. The last field says whether that talk pays the welcome fund.
    struct Case {
        const char* saved;  // each entry's state, by its first letter
        const char* loaded;
        const char* toldKiva;
        const char* slept;
        bool paid;
    };
    // In the first case entry 7 (bed) is active and 8 (Kiva) unreached. Loading swaps them to
    // "ua", Kiva's talk completes 8 and makes 7 active, "as", and the night completes 7, which
    // ends the quest.
    const Case cases[] = {
        // An older game bound for bed, Kiva still to come: she comes first, as in a new one.
        {"ssssssau", "ssssssua active", "ssssssas active", "ssssssss success", true},
        // An older game that slept already: telling Kiva ends the list, and the next night asks nothing.
        {"sssssssa", "sssssssa active", "ssssssss success", "ssssssss success", true},
        // This version's, Kiva told: she has nothing more to give for it, and the night ends it.
        {"ssssssas", "ssssssas active", "ssssssas active", "ssssssss success", false},
    };
    for (const Case& game : cases) {
        nlohmann::json quest = {{"state", "active"}};
        for (int entry = 1; entry <= 8; ++entry) {
            const char letter = game.saved[entry - 1];
            // An unreached entry is left out of the record altogether, so the load must take a
            // missing entry as unassigned.
            if (letter != 'u') quest["entries"][std::to_string(entry)] = letter == 's' ? "success" : "active";
        }
        // Money starts at 0, so the balance after the talk is exactly what Kiva paid. Her
        // friendship of 5 marks her as already met.
        load({{"variables", {{"PlayerMoney", 0}, {"Time", 14}}},
              {"relationships", {{{"from", "Player"}, {"to", "Kiva"}, {"kind", "friend"}, {"value", 5}}}},
              {"quests", {{kFirstList, quest}}}});
        EXPECT_EQ(entries(), game.loaded) << game.saved;
        tellKiva();
        EXPECT_EQ(entries(), game.toldKiva) << game.saved;
        EXPECT_EQ(DialogueBridge::Money(), game.paid ? kWelcomeFund : 0) << game.saved;
        manager.timeDate->DayChange();
        EXPECT_EQ(entries(), game.slept) << game.saved;
        // This world has nobody to turn to face.
        for (const std::string& error : TakeErrors()) EXPECT_THAT(error, HasSubstr("command Face")) << game.saved;
    }
}

// Goodbye runs a talk's scripts only up to its next question, so a first meeting that is left at any line, or at
// its question, must already have given what it gives.
TEST_F(QuestTest, AFirstMeetingLeftAtAnyPointStillCounts) {
    Dialogue().scripts.RegisterFunction("PlayerName", [](const ScriptArgs&) { return ScriptValue("Pip"); });
    // The conversation's title and the person are kept apart because Kiva's first meeting is
    // called "Welcome".
    const std::pair<std::string_view, std::string_view> meetings[] = {{"Welcome", "Kiva"},  {"Malcolm", "Malcolm"},
                                                                      {"Oliver", "Oliver"}, {"Sorrel", "Sorrel"},
                                                                      {"Tansy", "Tansy"},   {"Zuzu", "Zuzu"}};
    for (const auto& [title, person] : meetings) {
        // Replays the meeting from a fresh state, leaving one step later each time: at once for 0,
        // after one line for 1, and so on until a run gets to the end. That way every point of
        // leaving is tried without knowing how long the talk is.
        for (int leaveAt = 0;; ++leaveAt) {
            Dialogue().ResetDatabase();
            ASSERT_TRUE(Dialogue().StartConversation(title));
            int steps = 0;
            bool answered = false, over = false;
            while (steps < leaveAt && !over) {
                ++steps;
                if (Dialogue().Line()) {
                    Dialogue().Continue();
                } else if (!answered) {
                    // The first question belongs to the meeting and gets its first response. A
                    // second one means that the meeting is over.
                    Dialogue().Choose(0);
                    answered = true;
                } else {
                    over = true;  // the menu that follows the meeting
                }
                over = over || !Dialogue().IsConversationActive();
            }
            // This is the goodbye under test: whatever the meeting gives must be there after it,
            // wherever the walk above stopped.
            Dialogue().SkipToEnd();
            const std::string point = std::string(title) + " left after " + std::to_string(steps) + " steps";
            EXPECT_GT(Story().Friendship(person), 0) << point;
            if (person == "Kiva") {
                EXPECT_EQ(Story().GetQuestState("Getting Started"), QuestState::Active) << point;
            }
            // This world has nobody to turn to face and no player to hold a cat.
            for (const std::string& error : TakeErrors())
                EXPECT_THAT(error, testing::AnyOf(HasSubstr("command Face"), HasSubstr("char_controller"))) << point;
            // A run that reached the end has covered the last point of leaving, so the next person
            // follows.
            if (over) break;
        }
    }
}

TEST_F(QuestTest, FixDubsRemovesOneOfTwinLinks) {
    DialogueDatabase db;
    // Entry 0 links to 1, 2 and 1 again, and entry 1 says "Yes". The earlier twin goes and the
    // later one stays, so the order becomes 2, 1, and the log gives the text of both twins.
    db.conversations.push_back({"Twins", "", {{.links = {1, 2, 1}}, {.text = "Yes"}, {}}});
    DialogueBridge::FixDubs(db);
    EXPECT_THAT(db.conversations[0].entries[0].links, testing::ElementsAre(2, 1));
    EXPECT_THAT(logLines, testing::Contains("Yes AND Yes"));
}

}  // namespace
}  // namespace mirelo
