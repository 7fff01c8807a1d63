/*
 * Decides by test when a change in a quest's step makes its card tell news: a new step or a
 * changed count does, other wording does not. The fixture puts two quests in the database and
 * wires a tracker by hand. Tests change a variable or quest state, raise OnQuestsChanged and run
 * frames, then compare the line's newsAt with the clock. CountsIn is also tested by itself.
 */
#include <gtest/gtest.h>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/ui/quest_tracker.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

// The numbers keep the order of the text and are joined by one space, so "(12/30)" gives "12 30".
// Text without digits gives an empty string.
TEST(CountsInTest, KeepsTheNumbersOfAStepAndNothingElse) {
    const struct {
        const char* text;
        const char* counts;
    } cases[] = {
        {"Greet Oliver, Sorrel and Zuzu (3 to go)", "3"},
        {"Pick up every village cat (1/7)", "1 7"},
        {"Place three different chairs (12/30)", "12 30"},
        {"Tell Kiva how it went, in the café", ""},
        {"", ""},
    };
    for (const auto& [text, counts] : cases) EXPECT_EQ(CountsIn(text), counts) << text;
}

void BuildLine(SceneObject& object) {
    object.Add<UiRect>();
    auto& line = object.Add<QuestTrackLine>();
    line.description = object.AddChild("Title").Add<UiText>();
    line.entryContainer = object.AddChild("Entries");
    line.entryContainer->Add<UiRect>();
    line.entryContainer->Add<UiStack>();
    line.entryTemplate = {"Entry", [](SceneObject& row) { row.Add<UiRect>(), row.Add<UiText>(); }};
}

/// A tracker over two quests, the first of which counts what is left to do and says where somebody is.
class QuestNewsTest : public SceneTest {
protected:
    // The tracker member is made before this body runs, but no frame passes until its container
    // and template are set. The variables are set before the first frame too, so the opening text
    // reads "(3 to go)" with nothing after it.
    QuestNewsTest() {
        Dialogue().database.quests.push_back(
            {"Errand", "", {"Greet them ({Variable.left} to go){Variable.where}", "Report back"}, {}});
        Dialogue().database.quests.push_back({"Chore", "", {"Sweep up"}, {}});
        Lua("Variable.left = 3; Variable.where = ''");
        Start("Errand");
        tracker.container = NewObject("Lines");
        tracker.container->Add<UiRect>();
        tracker.container->Add<UiStack>();
        tracker.questTrackTemplate = {"Line", BuildLine};
        RunFrames(2);
    }

    void Lua(const char* script) { Dialogue().scripts.Run(script, "test"); }
    // Entries count from 1, so this activates the first text in the quest's list.
    static void Start(const char* quest) {
        Story().SetQuestState(quest, QuestState::Active);
        Story().SetEntryState(quest, 1, QuestState::Active);
    }
    /// Whether the quest's card told news in the last frame.
    bool News(const char* quest) {
        for (SceneObject* line : tracker.container->Children()) {
            const auto* track = line->Get<QuestTrackLine>();
            // Old news counts as none: the half second is shorter than the one-second wait the
            // test below puts between two changes. The name is compared before newsAt is read, so
            // only the quest's own line is looked into.
            if (line->name == quest && track->newsAt) return Time::Now() - *track->newsAt < 0.5f;
        }
        return false;
    }
    /// Runs the change, and a frame for the tracker to show it.
    void After(const char* script) {
        // The event is raised by hand so that a plain variable change also reaches the tracker. An
        // empty script serves to raise it alone, after a change made through Start.
        Lua(script);
        Story().OnQuestsChanged.Raise();
        RunFrames(2);
    }

    QuestTracker& tracker = NewObject("Tracker").Add<QuestTracker>();
};

TEST_F(QuestNewsTest, ACardToldNewsForAStepOrACountButNotForWordsAboutWhere) {
    EXPECT_FALSE(News("Errand")) << "as the game opens";
    After("Variable.where = ', in the café'");
    EXPECT_FALSE(News("Errand")) << "somebody moved";
    After("Variable.left = 2");
    EXPECT_TRUE(News("Errand")) << "one greeted";
    // Lets the news of the count lapse; otherwise the next check could pass on it without the new
    // step telling any.
    RunSeconds(1);
    After("SetEntryState('Errand', 1, 'success'); SetEntryState('Errand', 2, 'active')");
    EXPECT_TRUE(News("Errand")) << "the next step";
    Start("Chore");
    After("");
    EXPECT_TRUE(News("Chore")) << "a quest taken";
}

TEST_F(QuestNewsTest, NewsInATalkIsToldOnceTheTalkIsOver) {
    Dialogue().database.MergeConversations("== Hello\nOliver: Hello.\nOliver: Bye.\n", "test.talk");
    ASSERT_TRUE(Dialogue().StartConversation("Hello"));
    RunFrames(1);
    After("Variable.left = 2");
    // Five seconds is ten times what News accepts. A time stamped when the count changed would be
    // too old at the end, so the check passes only if the news is told after the talk stops.
    RunSeconds(5);
    Dialogue().StopConversation();
    RunFrames(2);
    EXPECT_TRUE(News("Errand")) << "the greeting counted in the talk";
}

}  // namespace
}  // namespace mirelo
