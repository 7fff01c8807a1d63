/*
 * Checks a tool that goes through a screen's texts, prompts and cooking steps and logs the words
 * that the text table lacks or that nothing localizes. The first tests build small screens under
 * one root, give the finder a table of three fields and compare its log lines in order. Others
 * have the finder change things: adding words to the table, or localizers to texts. The last ones
 * put a finder on the roots of the loaded scenes and expect no missing translation in the title,
 * the world or any recipe in the book.
 */
#include "game/presentation/ui/text_finder.h"

#include "engine/dialogue/text_table.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/run/recipe_root.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/use_object.h"
#include "support/cooking_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class TextFinderTest : public SceneTest {
protected:
    TextFinderTest() {
        table.Merge("Boba Pearl\nKnown\nStir\n", "finder.txt");
        finder.m_textTable = &table;
    }

    /// What the tool logged since the last call.
    std::vector<std::string> Reports() {
        // Taking the lines also empties the log, so each call reports on the checks run since the
        // one before. Lines that start with a bracket are left out, and the rest are cut where two
        // spaces and a parenthesis begin; a line without them is kept whole.
        std::vector<std::string> reports;
        for (const std::string& line : std::exchange(logLines, {}))
            if (!line.starts_with("[")) reports.push_back(line.substr(0, line.find("  (")));
        return reports;
    }

    SceneObject& Child(const std::string& name) { return root.AddChild(name); }
    UiText& Text(const std::string& name, const std::string& words) {
        auto& text = Child(name).Add<UiText>();
        text.text = words;
        return text;
    }

    TextTable table;
    // Must stay above the finder: members are initialized in the order they are declared, and the
    // finder is added to this object.
    SceneObject& root = NewObject("Screen");
    TextFinder& finder = root.Add<TextFinder>();
};

TEST_F(TextFinderTest, AHintGoesByItsIngredientsWordsUnlessItIsNamed) {
    // The ingredient's name is split into words to make the field: BobaPearl is looked up as "Boba
    // Pearl".
    Child("Pearls").Add<FoodHint>().ingredient = Ingredients::BobaPearl;
    auto& named = Child("Named").Add<FoodHint>();
    named.overrideName = "Sprinkle Them";
    // Drops what was logged while the screen was built, so that the log holds the tool's words
    // alone.
    logLines.clear();
    finder.CheckSteps();
    EXPECT_THAT(Reports(), ElementsAre("MISSING TRANSLATION FOR: Sprinkle Them"));
    finder.showPass = true;
    finder.CheckSteps();
    EXPECT_THAT(Reports(), ElementsAre("WE GOOD: Boba Pearl", "MISSING TRANSLATION FOR: Sprinkle Them"));
}

TEST_F(TextFinderTest, APromptIsReportedByWhetherItIsLocalizedAndKnown) {
    struct Case {
        const char* object;
        const char* label;
        bool localized;
    };
    // Five prompts give four reports, as the lamp's empty label is passed over even with showPass
    // on. The bench fails on both counts and gets one line that names both.
    for (const Case& use : {Case{"Stool", "Known", false}, Case{"Bench", "Sit Down", false},
                            Case{"Sofa", "Lie Down", true}, Case{"Chair", "Known", true}, Case{"Lamp", "", true}}) {
        auto& object = Child(use.object).Add<UseObject>();
        object.promptLabel = use.label;
        object.localizeLabel = use.localized;
    }
    logLines.clear();
    finder.showPass = true;
    finder.CheckSteps();
    EXPECT_THAT(Reports(), ElementsAre("ENABLE LOCALIZE LABEL: Stool",
                                       "ENABLE LOCALIZE LABEL: Bench AND MISSING TRANSLATION: Sit Down",
                                       "MISSING TRANSLATION: Lie Down", "WE GOOD: Known"));
}

TEST_F(TextFinderTest, ATextNeedsALocalizerWithAKnownField) {
    // A text without a localizer is reported even when it is just a number, as this check does not
    // look at the words. AddTMP, tested below, does.
    Text("Score", "120");
    Text("Title", "Known").Owner().Add<LocalizedText>("Known");
    Text("Heading", "Hello").Owner().Add<LocalizedText>("Hello");
    logLines.clear();
    finder.CheckText();
    EXPECT_THAT(Reports(), ElementsAre("MISSING LOCALIZE COMPONENT:   Score    120", "MISSING TRANSLATION FOR: Hello"));
}

TEST_F(TextFinderTest, AFullyTranslatedScreenLogsNothingWithoutShowPass) {
    Text("Title", "Known").Owner().Add<LocalizedText>("Known");
    Child("Pearls").Add<FoodHint>().ingredient = Ingredients::BobaPearl;
    logLines.clear();
    finder.CheckSteps(), finder.CheckText(), finder.CheckControls();
    EXPECT_THAT(Reports(), ElementsAre());
}

TEST_F(TextFinderTest, StepsAndEventsLendTheTableTheirWordsButNotASingleLetter) {
    // A recipe that is put away, as they are until the book opens one.
    SceneObject& recipe = Child("Recipe");
    recipe.SetActive(false);
    recipe.AddChild("Whisk").Add<FoodStep>().stepInstructions = "Whisk the eggs";
    // A single letter is taken for a mark and not for an instruction, so it must not reach the
    // table.
    recipe.AddChild("Mark").Add<FoodStep>().stepInstructions = "x";
    Child("Shake").Add<FoodQTE>().progressName = "Shake It";
    finder.CopyInstructions();
    finder.AddQTEs();
    // No German was given, so the lookup falls back on the words themselves.
    EXPECT_EQ(table.Get("Whisk the eggs", "de"), "Whisk the eggs");
    EXPECT_TRUE(table.Has("Shake It"));
    EXPECT_FALSE(table.Has("x"));
    // The words are added to the table; the fields it already had remain.
    EXPECT_EQ(table.Get("Stir", "en"), "Stir");
}

TEST_F(TextFinderTest, OnlyTextsWithAWordGetALocalizerFromAddTMP) {
    UiText& score = Text("Score", "12%");
    UiText& title = Text("Title", "Known");
    finder.AddTMP();
    // "12%" has no letters, so there is nothing in it to translate.
    EXPECT_EQ(score.Owner().Get<LocalizedText>(), nullptr);
    ASSERT_NE(title.Owner().Get<LocalizedText>(), nullptr);
    EXPECT_EQ(title.Owner().Get<LocalizedText>()->Field(), "Known");
    // Unlike AddTMP, this gives the score a localizer too.
    finder.AddLocalize();
    EXPECT_NE(score.Owner().Get<LocalizedText>(), nullptr);
}

/// The tool's words on every loaded scene, that are about a field that the tables lack.
std::vector<std::string> MissingTranslations(std::vector<std::string>& logLines) {
    logLines.clear();
    Use<Scenes>().Search(
        [](SceneObject& object) {
            // One finder on a root covers what is below it, so children are passed over. A root
            // that already has one was checked by an earlier call, which leaves just the newly
            // loaded scenes to check. Returning false keeps the search going to the next object.
            if (object.Parent() || object.Get<TextFinder>()) return false;
            auto& finder = object.Add<TextFinder>();
            finder.CheckSteps(), finder.CheckText(), finder.CheckControls();
            return false;
        },
        Inactive::Include);
    std::vector<std::string> missing;
    for (const std::string& line : std::exchange(logLines, {}))
        if (line.starts_with("MISSING TRANSLATION")) missing.push_back(line);
    return missing;
}

using ShippedTitleTexts = GameTest;

TEST_F(ShippedTitleTexts, EveryLabelOfTheTitleIsInTheTables) {
    OpenTitle();
    EXPECT_THAT(MissingTranslations(logLines), ElementsAre());
}

using ShippedTexts = CookingTest;

TEST_F(ShippedTexts, EveryLabelPromptAndHintOfTheWorldAndItsRecipesIsInTheTables) {
    // The world is checked first, so that in the loop below a failure belongs to the recipe just
    // loaded.
    EXPECT_THAT(MissingTranslations(logLines), ElementsAre());
    for (const BookRecipe& entry : book->allRecipes) {
        ASSERT_TRUE(manager->StartRecipe(*entry.recipe));
        // The recipe's scene needs some frames to load before it can be looked up by name.
        RunFrames(8);
        ASSERT_TRUE(Use<Scenes>().Loaded(entry.name + " Recipe"));
        EXPECT_THAT(MissingTranslations(logLines), ElementsAre()) << entry.name;
        // What the prompts call each thing to carry, such as "Pour at Cup".
        for (const PickupObject* thing : FindComponents<PickupObject>(Inactive::Include)) {
            // Things without a name have nothing to look up, and those outside a recipe are not
            // this loop's concern.
            if (thing->niceName.empty() || !thing->Owner().GetInParents<RecipeRoot>()) continue;
            EXPECT_TRUE(TextTable::Global().Has(thing->niceName)) << entry.name << ": " << thing->niceName;
        }
        // The recipe is put away, and given frames to go, before the next one starts.
        manager->SkipRecipe();
        RunFrames(8);
    }
}

}  // namespace
}  // namespace mirelo
