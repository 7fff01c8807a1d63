#include "engine/dialogue/text_reader.h"

#include <gmock/gmock.h>

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A line of a text file with `german` in its column and filler in the others.
std::string Line(std::string_view head, std::string_view german) {
    return fmt::format("{} | zh | tw | ja | {} | pt | it | fr | ko | es\n", head, german);
}

class TextReaderTest : public testing::Test {
protected:
    TextReaderTest() {
        table.Merge(Line("Put Down", "Absetzen") + Line("Give Back", "Absetzen") + Line("Jump", "Springen") +
                        Line("Pour Step = Pick up the <color=#d9536f>flour</color>.", "Nimm das <b>Mehl</b>.") +
                        Line("Is it *into* the bowl?", "Etwa *in* die Schüssel?") +
                        Line("Fresh = {n} fresh!", "{n} frisch!") +
                        Line("Shopping = Buy a chair from {who}, {where}.", "{where}: einen Stuhl bei {who} kaufen.") +
                        Line("By the Fountain = by the fountain", "Am Brunnen") + Line("{name}", "{name}") +
                        Line("fresh!", "frisch!") + Line("Egg", "Ei") +
                        Line("Bag Step = Place it{Late('Chair', '. Or sleep')}",
                             "Stell ihn auf{Late(\"Chair\", \". Oder schlaf\")}"),
                    "test.txt");
    }
    std::vector<std::string> German(std::string_view shown) const { return TextReader(table, "de").English(shown); }

    TextTable table;
};

TEST_F(TextReaderTest, ReadsWhatTheScreenShowsBackIntoEnglish) {
    struct Case {
        std::string_view shown, english;
    };
    const Case cases[] = {
        {"Springen", "Jump"},
        {"Nimm das Mehl.", "Pick up the flour."},
        {"Etwa in die Schüssel?", "Is it into the bowl?"},
        {"12 frisch!", "12 fresh!"},
        // The words that fill a hole are read back too, wherever the language puts them.
        {"Am Brunnen: einen Stuhl bei Malcolm kaufen.", "Buy a chair from Malcolm, by the fountain."},
        {"Springen\nKiva\n4 frisch!", "Jump\nKiva\n4 fresh!"},
        // A count written beside a text of its own.
        {"Ei 0/2", "Egg 0/2"},
        // A script's words that the translation gives in the hole itself.
        {"Stell ihn auf. Oder schlaf", "Place it. Or sleep"},
        {"Stell ihn auf", "Place it"},
    };
    for (const Case& c : cases) EXPECT_THAT(German(c.shown), ElementsAre(c.english)) << c.shown;
}

TEST_F(TextReaderTest, GivesEveryFieldThatReadsTheSame) {
    EXPECT_THAT(German("Absetzen"), UnorderedElementsAre("Put Down", "Give Back"));
}

TEST_F(TextReaderTest, LeavesWhatNoFieldWritesUnread) {
    for (const std::string_view shown : {"Kiva", "Kiva 2", "Springen!", "Nimm das Mehl", ""})
        EXPECT_THAT(German(shown), IsEmpty()) << shown;
    EXPECT_THAT(TextReader(table, "en").English("Jump"), IsEmpty());
}

}  // namespace
}  // namespace mirelo
