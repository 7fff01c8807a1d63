/*
 * Feeds small scripts to the dialogue system and checks what is said, stored and announced. Write
 * adds a script to the database, and Play drives a conversation to its end, continuing lines,
 * choosing responses and running frames in between. The conversations read and change the
 * variables, quests and friendships of Story, which can be saved as JSON and loaded again. Alerts,
 * barks and triggers are tested beside them, with listeners that record what reaches them.
 */
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/proximity_selector.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_text.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DialogueTest : public SceneTest {
protected:
    // Errors name the script by this file name, so the tests can look for "test.talk" and a line
    // number.
    void Write(std::string_view source) { Dialogue().database.MergeConversations(source, "test.talk"); }

    /// Everything said, picking the given responses in turn.
    std::vector<std::string> Play(std::string_view title, std::vector<int> picks = {}) {
        std::vector<std::string> said;
        Dialogue().StartConversation(title);
        // An open line is continued, an open menu takes the next pick, and with neither a sequence
        // is still playing and needs time to pass. A script with more menus than picks makes `at`
        // throw, and one that never ends would never return.
        for (size_t pick = 0; Dialogue().IsConversationActive();) {
            if (const DialogueLine* line = Dialogue().Line()) {
                said.push_back(line->text.Plain());
                Dialogue().Continue();
            } else if (!Dialogue().Responses().empty()) {
                Dialogue().Choose(picks.at(pick++));
            } else {
                RunFrames();
            }
        }
        return said;
    }
};

TEST_F(DialogueTest, BranchesMenusAndJumps) {
    Write(R"(== Stall
if Variable.visits
    Ann: Again?
else
    Ann: Hello.
    do Variable.visits = 1
* Secret [if Variable.visits > 1]
    Ann: Psst.
    end
* Buy
    do Variable.visits = Variable.visits + 1
    goto Till
* Leave
Ann: Bye.
== Till
play Delay(0.5)
Ann: That makes *{Variable.visits}*.
)");
    // No visit is stored yet, so Ann says hello and stores 1. Secret needs more than 1 and is not
    // offered, which makes Leave the response at 1.
    EXPECT_THAT(Play("Stall", {1}), ElementsAre("Hello.", "Bye."));
    // Now the stored visit brings "Again?". Buy is the first response on offer, raises the count
    // to 2 and jumps to Till.
    EXPECT_THAT(Play("Stall", {0}), ElementsAre("Again?", "That makes 2."));
    // The delay in Till has to take game time, not just be passed over.
    EXPECT_GE(Time::Now(), 0.5f);
    // With the count at 2, Secret is offered and comes first. Its `end` closes the talk, so "Bye."
    // is not said.
    EXPECT_THAT(Play("Stall", {0}), ElementsAre("Again?", "Psst."));
}

// Told twice in a row, the same remark reads as the game stuck; with only one line open, it is said again.
TEST_F(DialogueTest, ALinePickedAtRandomIsNotPickedTwiceInARow) {
    Write(R"(== Chat
any
    Ann: One.
    Ann: Two.
    Ann: Three.
)");
    std::string last;
    // Picks left to pure chance among three lines would get through 40 talks without a repeat
    // about once in seven million runs.
    for (int talk = 0; talk < 40; ++talk) {
        const std::vector<std::string> said = Play("Chat");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0], last) << "talk " << talk;
        last = said[0];
    }
    Write(R"(== Alone
any
    Ann: Only me.
)");
    EXPECT_THAT(Play("Alone"), ElementsAre("Only me."));
    EXPECT_THAT(Play("Alone"), ElementsAre("Only me."));
}

TEST_F(DialogueTest, FaultyScriptsAreLoggedWithTheirPlaceAndTheTalkGoesOn) {
    Write("== Bad\ndo while true do end\nif Nothing()\n    Ann: Never.\nAnn: Still here.\n== Loop\ngoto Loop\n");
    EXPECT_THAT(Play("Bad"), ElementsAre("Still here."));
    Play("Loop");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("test.talk:2 (Bad)"), HasSubstr("test.talk:3 (Bad)"), HasSubstr("(Loop)")));
}

TEST_F(DialogueTest, MalformedFilesAreRefusedWithTheirLine) {
    for (const char* source :
         {"\nAnn: No title.", "== A\nelse", "== A\nif true", "== A\nMumble", "== A\n* Yes [if x", "== A\nplay Face"}) {
        EXPECT_THAT([&] { Write(source); }, testing::ThrowsMessage<ScriptError>(HasSubstr("test.talk:2"))) << source;
    }
}

TEST_F(DialogueTest, InsertedTextIsNeitherRunNorMarkup) {
    // The value contains emphasis marks, a call in braces and a tag. None may take effect, either
    // when it is put into the line or when the label reads the markup.
    Story().SetVariable("name", "*{Boom()}*<b>");
    const FormattedText text = Dialogue().scripts.Format("Hi {Variable.name}", "test");
    EXPECT_EQ(text.Plain(), "Hi *{Boom()}*<b>");
    auto& label = NewObject().Add<UiText>();
    label.richText = true;
    label.text = ToMarkup(text);
    EXPECT_EQ(label.ShownText(), text.Plain());
}

// A stressed word leans, in the talk's own ink: coloured, a word as small as "and" read as a slip. Ideographs and
// hangul, which have no italics, stand upright.
TEST_F(DialogueTest, EmphasisIsSetInItalicsWhereTheWritingHasThem) {
    const FormattedText text = Dialogue().scripts.Format("a *and* b, *还有* *게다가*", "test");
    // Decoding comes first because letters are counted by character, while the ideographs and
    // hangul take several bytes each.
    const std::u32string plain = DecodeUtf8(text.Plain());
    const std::vector<Letter> letters = ParseLetters(ToMarkup(text), true, true);
    ASSERT_EQ(letters.size(), plain.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        // Without its asterisks the text begins "a and b", so "and" takes up places 2 to 4.
        EXPECT_EQ(letters[i].italic, i >= 2 && i < 5);
        EXPECT_FALSE(letters[i].color);
    }
}

TEST_F(DialogueTest, TheStoreSurvivesASaveAndRefusesADamagedOne) {
    Dialogue().scripts.RegisterFunction("Seven", [](const ScriptArgs&) { return 7; });
    // The mood contains a quote followed by code, so it comes back whole only if the save escapes
    // it properly.
    Dialogue().scripts.Run(
        R"(Variable.PlayerMoney = 12.5; Actor.Kiva.Mood = "\"); os.exit() --"; AddFriendship("Kiva", 3)
        SetStatus("Player", "Kiva", "pals"); SetQuestState("Q", "active"); SetEntryState("Q", 2, "success"))",
        "test");
    const std::string saved = Story().ToJson();
    // Resetting clears the story but keeps registered functions, as the next two checks show.
    Dialogue().ResetDatabase();
    EXPECT_EQ(Story().Friendship("Kiva"), 0);
    EXPECT_TRUE(Dialogue().scripts.IsTrue("Seven() == 7", "test"));

    ASSERT_TRUE(Story().FromJson(saved));
    // In turn: nothing at all, the wrong outer type, a number out of range, a list as a value, and
    // an unknown quest state after variables that are in order.
    for (const char* damaged : {"", "[]", R"({"variables":{"PlayerMoney":1e300}})", R"({"variables":{"a":[]}})",
                                R"({"variables":{},"quests":{"Q":{"state":"odd"}}})"}) {
        EXPECT_FALSE(Story().FromJson(damaged)) << damaged;
    }
    // A refused save must leave the store as it was. The last one would have emptied the variables
    // if it had been taken in piece by piece.
    EXPECT_EQ(Story().ToJson(), saved);
    EXPECT_EQ(Story().GetVariable("PlayerMoney").AsFloat(), 12.5f);
    EXPECT_EQ(Story().Friendship("Kiva"), 3);
    EXPECT_EQ(Story().GetEntryState("Q", 2), QuestState::Success);
}

// The quest cards keep the quest taken last whole after a continue, so the order of changes is saved with the story;
// an odd or missing order only unsorts the cards.
TEST_F(DialogueTest, TheOrderQuestsChangedInSurvivesASave) {
    Story().SetQuestState("Old", QuestState::Active);
    Story().SetQuestState("New", QuestState::Active);
    // A change to an entry counts as a change to its quest, so Old moves ahead of New although it
    // was taken first.
    Story().SetEntryState("Old", 1, QuestState::Active);
    Story().SetQuestState("Newest", QuestState::Active);
    const int newer = Story().LastChanged("Old");
    EXPECT_GT(Story().LastChanged("Newest"), newer);
    EXPECT_GT(newer, Story().LastChanged("New"));
    EXPECT_EQ(Story().LastChanged("Untouched"), 0);

    ASSERT_TRUE(Story().FromJson(Story().ToJson()));
    EXPECT_EQ(Story().LastChanged("Old"), newer);
    Story().SetQuestState("New", QuestState::Success);
    // Counting has to go on from the highest saved number; if it began again at 1, this change
    // would look older than Newest.
    EXPECT_GT(Story().LastChanged("New"), Story().LastChanged("Newest")) << "counted on after the save";

    for (const char* odd : {R"("soon")", "-4", "1e99", "99999999999999"}) {
        const std::string json =
            std::string(R"({"variables":{},"quests":{"Q":{"state":"active","changed":)") + odd + "}}}";
        // An odd order must not cost the player the save: the quest keeps its state and gets some
        // number that is not negative.
        ASSERT_TRUE(Story().FromJson(json)) << odd;
        EXPECT_GE(Story().LastChanged("Q"), 0) << odd;
        EXPECT_EQ(Story().GetQuestState("Q"), QuestState::Active) << odd;
    }
}

TEST_F(DialogueTest, AlertsTakeTurnsWhileTimeStandsStill) {
    Time::SetScale(0);
    // The second "One" is dropped because the same text is already there. Three alerts of 1 s
    // would last until 3 s, but the line is empty at 2.1 s.
    for (const char* text : {"One", "Two", "One"}) ShowAlert(text, 1);
    EXPECT_EQ(Use<Alerts>().Current(), "One");
    RunSeconds(1.1f);
    EXPECT_EQ(Use<Alerts>().Current(), "Two");
    RunSeconds(1);
    EXPECT_EQ(Use<Alerts>().Current(), "");
}

// Such as the new day's banner, which stands in the alert line's place: what comes meanwhile waits its whole turn.
TEST_F(DialogueTest, AlertsWaitWhileAnotherNoticeHoldsTheLineAndThenShowForTheirWholeTime) {
    bool held = true;
    Use<Alerts>().heldWhile = [&held] { return held; };
    int changes = 0;
    Use<Alerts>().OnChanged.Listen(NewObject("Line"), [&changes] { ++changes; });
    ShowAlert("Saved", 1);
    // The alert is held for twice its own length, so it would have run out by now if its time were
    // counted while it waits.
    RunSeconds(2);
    EXPECT_EQ(Use<Alerts>().Current(), "");
    EXPECT_TRUE(Use<Alerts>().Holds("Saved"));
    held = false;
    RunSeconds(0.9f);
    EXPECT_EQ(Use<Alerts>().Current(), "Saved");
    EXPECT_GE(changes, 1) << "the line is told when it may show again";
    RunSeconds(0.2f);
    EXPECT_EQ(Use<Alerts>().Current(), "");
    // The function refers to a local variable, so it has to be removed before the test returns.
    Use<Alerts>().heldWhile = nullptr;
}

// As while the screen is dark in the night: the one showing runs out, and news that comes meanwhile begins only once it
// may be read, for its whole time.
TEST_F(DialogueTest, AlertsThatComeWhileTheyMustWaitBeginAfterForTheirWholeTime) {
    bool dark = false;
    Use<Alerts>().waitWhile = [&dark] { return dark; };
    ShowAlert("Saved", 1);
    RunSeconds(0.5f);
    dark = true;
    ShowAlert("Done", 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Use<Alerts>().Current(), "Saved") << "the one begun runs on";
    // This makes 1.2 s since "Saved" began, so it has run out, while "Done" has not begun even
    // though the line is free.
    RunSeconds(0.4f);
    EXPECT_EQ(Use<Alerts>().Current(), "");
    EXPECT_TRUE(Use<Alerts>().Holds("Done"));
    EXPECT_FALSE(Use<Alerts>().Quiet()) << "another notice waits its turn behind it";
    RunSeconds(2);
    EXPECT_EQ(Use<Alerts>().Current(), "");
    dark = false;
    // Its second starts only now: it still shows after 0.9 s and is gone after 1.1 s.
    RunSeconds(0.9f);
    EXPECT_EQ(Use<Alerts>().Current(), "Done");
    RunSeconds(0.2f);
    EXPECT_EQ(Use<Alerts>().Current(), "");
    EXPECT_TRUE(Use<Alerts>().Quiet());
    Use<Alerts>().waitWhile = nullptr;
}

TEST_F(DialogueTest, AWithdrawnAlertGoesAtOnceWhetherShowingOrWaiting) {
    // Time stands still and no frame is run, so what changes below is the work of Withdraw itself.
    Time::SetScale(0);
    for (const char* text : {"One", "Two", "Three"}) ShowAlert(text, 5);
    int changes = 0;
    Use<Alerts>().OnChanged.Listen(NewObject("Line"), [&changes] { ++changes; });
    Use<Alerts>().Withdraw("Two");
    EXPECT_EQ(changes, 0) << "a waiting alert changes nothing on the line";
    Use<Alerts>().Withdraw("One");
    // "Two" has left the queue, so "Three" follows at once.
    EXPECT_EQ(Use<Alerts>().Current(), "Three");
    EXPECT_EQ(changes, 1);
    // A text that is neither showing nor waiting is passed over without a notice, which is why the
    // count ends at 2.
    Use<Alerts>().Withdraw("Gone before");
    Use<Alerts>().Withdraw("Three");
    EXPECT_EQ(Use<Alerts>().Current(), "");
    EXPECT_EQ(changes, 2);
}

TEST_F(DialogueTest, ThePressThatEndsATalkDoesNotStartItAgain) {
    Write("== Ann\nAnn: Hello.\n");
    auto& selector = NewObject("Player").Add<ProximitySelector>();
    auto& trigger = NewObject("Ann", {1, 0, 0}).Add<DialogueTrigger>();
    NewObject("Bob", {1.5f, 0, 0}).Add<DialogueTrigger>();
    trigger.conversation = "Ann";
    RunFrames();
    // Both are in reach, and Ann at 1 m is nearer than Bob at 1.5 m.
    EXPECT_EQ(selector.Current().Get(), &trigger);

    // The first use opens the talk and Continue ends it after its single line. The second use
    // falls in the same frame and is ignored; once a frame has passed, a use counts again.
    SendOnUse(trigger.Owner(), selector.Owner());
    Dialogue().Continue();
    SendOnUse(trigger.Owner(), selector.Owner());
    EXPECT_FALSE(Dialogue().IsConversationActive());
    RunFrames();
    SendOnUse(trigger.Owner(), selector.Owner());
    EXPECT_TRUE(Dialogue().IsConversationActive());
}

// A customer who has just said her line at the counter does not call out hello over it as the player turns to her;
// somebody else still does.
TEST_F(DialogueTest, WhoHasJustSpokenDoesNotCallOutHelloOverIt) {
    Write("== Hello\nAnn: Yoo-hoo!\n== Paid\nAnn: Lovely, thanks!\n");
    SceneObject& ann = NewObject("Ann");
    auto& annTalk = NewObject("Talk").Add<DialogueTrigger>();
    // The trigger sits on a child object, while the bark below is spoken by Ann's own object, so
    // the trigger has to recognise her as its speaker.
    annTalk.Owner().SetParent(&ann);
    auto& bob = NewObject("Bob").Add<DialogueTrigger>();
    for (DialogueTrigger* trigger : {&annTalk, &bob}) trigger->bark = "Hello";
    std::vector<std::string> said;
    Dialogue().OnBark.Listen(
        ann, [&said](const DialogueLine& line) { said.push_back(line.speaker->name + ": " + line.text.Plain()); });
    // This must come before the selections, as it is what makes Ann the one who has just spoken.
    Dialogue().Bark("Paid", ann);
    annTalk.Select();
    bob.Select();
    // Both triggers use the same script, yet the greeting is Bob's: a bark is spoken by whoever
    // gives it, not by the name written in the line.
    EXPECT_THAT(said, ElementsAre("Ann: Lovely, thanks!", "Bob: Yoo-hoo!"));
}

// Leaving a talk early keeps what it gives before its next question, and chooses nothing there.
TEST_F(DialogueTest, SkippingToTheEndRunsTheScriptsOnTheWayButSaysNothing) {
    Write(R"(== Gift
Ann: Hello.
play Delay(5)
Ann: Take this.
do Variable.gifts = 1
Ann: Now, a question.
* Another? [if Variable.gifts]
    do Variable.gifts = 2
* Bye
== Lines
Ann: One.
Ann: Two.
do Variable.heard = 1
)");
    SceneObject& ear = NewObject("Ear");
    std::vector<std::string> said;
    Dialogue().OnLine.Listen(ear, [&said](const DialogueLine& line) { said.push_back(line.text.Plain()); });
    int ends = 0;
    Dialogue().OnConversationEnd.Listen(ear, [&ends] { ++ends; });

    for (const std::string_view title : {"Gift", "Lines"}) {
        Dialogue().StartConversation(title);
        // The opening line is already out when the skip begins. From there scripts still run, but
        // lines and sequences are passed over until a menu or the end closes the talk.
        Dialogue().SkipToEnd();
        EXPECT_FALSE(Dialogue().IsConversationActive()) << title;
    }
    // Only the opening lines are announced; "Take this.", the question and "Two." are not.
    EXPECT_THAT(said, ElementsAre("Hello.", "One."));
    EXPECT_EQ(ends, 2);
    // The gift makes the first response available, and choosing it would have left 2 here.
    EXPECT_EQ(Story().GetVariable("gifts").AsFloat(), 1) << "the gift given, and no response chosen";
    EXPECT_EQ(Story().GetVariable("heard").AsFloat(), 1);
    // Playing the sequence would have taken at least 5 s.
    EXPECT_LT(Time::Now(), 1) << "no wait for the sequence on the way";
}

}  // namespace
}  // namespace mirelo
