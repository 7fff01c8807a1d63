/*
 * Covers text on its way from bytes to vertices: decoding, markup, line breaking, fitting,
 * translation and batching. Line breaking is tested on bare strings, with Wrapped turning them
 * into letters, breaking those at a width and giving the lines back as UTF-8. Tests of translated
 * text first set the language on the shared Localization.
 */
#include "engine/dialogue/localization.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/text/fonts.h"
#include "support/ui_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using TextTest = UiTest;

std::vector<std::string> Wrapped(std::string_view text, float width) {
    // Lines are ranges of code points, not bytes, so the text is decoded before it is cut. With
    // markup off, letters and code points share their indices.
    const std::u32string codes = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(ParseLetters(text, false, true), width))
        lines.push_back(EncodeUtf8(codes.substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST_F(TextTest, BreaksAtSpacesAndBetweenIdeographsButNeverBeforeAFullStop) {
    EXPECT_THAT(Wrapped("one two three", 4.2f), ElementsAre("one two ", "three"));
    EXPECT_THAT(Wrapped("a\n\nb", 9), ElementsAre("a\n", "\n", "b"));
    // Four kana would fit, but then the full stop would open the next line, so す goes down with
    // it.
    EXPECT_THAT(Wrapped("ねこです。", 4.1f), ElementsAre("ねこで", "す。"));
    // A line takes at least one letter, however narrow it is, or breaking could not advance.
    EXPECT_THAT(Wrapped("mm", 0), ElementsAre("m", "m"));
    EXPECT_THAT(Wrapped("おおきな くちひげ", 6.2f), ElementsAre("おおきな ", "くちひげ"));
    EXPECT_THAT(Wrapped("ねこのくちひげ", 4.2f), ElementsAre("ねこのく", "ちひげ"));
}

// A name in Latin letters is never cut off from the ideographs written against it, nor from its particle.
TEST_F(TextTest, ALatinWordAmongIdeographsStaysWholeWithWhatIsWrittenAgainstIt) {
    for (const float width : {5.2f, 6.2f, 7.2f, 8.2f, 10.2f}) {
        for (const char* text :
             {"ねこを Oliverの ところへ はこぼう", "把猫带到Oliver那里去。", "「Kiva」に あおう。"}) {
            const std::vector<std::string> lines = Wrapped(text, width);
            std::string joined;
            for (const std::string& line : lines) {
                joined += line;
                for (const char* first : {"の", "那", "」", "、", "。", "に"})
                    EXPECT_FALSE(line.starts_with(first)) << text << " at " << width << ": " << line;
                EXPECT_FALSE(line.ends_with("「")) << text << " at " << width << ": " << line;
                // A line that holds the start of a name without the whole of it was cut inside the
                // name.
                const bool cutsName = (line.find("Oliv") != line.npos && line.find("Oliver") == line.npos) ||
                                      (line.find("Ki") != line.npos && line.find("Kiva") == line.npos);
                EXPECT_FALSE(cutsName) << text << " at " << width << ": " << line;
            }
            // Breaking may neither drop nor double a letter, and spaces at a break stay on the
            // line they end.
            EXPECT_EQ(joined, text);
        }
    }
    // 到 would still fit on the first line, but it is written against the name and moves down with
    // it.
    EXPECT_THAT(Wrapped("把猫带到Oliver那里去。", 5.2f), ElementsAre("把猫带", "到Oliver那", "里去。"));
    EXPECT_THAT(Wrapped("ねこを Oliverの ところへ", 7.2f), ElementsAre("ねこを Oliverの ", "ところへ"));
    // A long kana word breaks rather than leave the name and its particle alone on a line.
    EXPECT_THAT(Wrapped("Kivaに ほうこくしようね", 9.2f), ElementsAre("Kivaに ほうこくし", "ようね"));
    // に opens a word here, after a full stop, so unlike the particle it may begin a line.
    EXPECT_THAT(Wrapped("Kivaに ほうこくしよう。にわか ひろば", 12.2f),
                ElementsAre("Kivaに ほうこくしよう。", "にわか ひろば"));
}

TEST_F(TextTest, ANumberKeepsToTheWordsThatTellWhatItCountsWhereverALineBreaks) {
    struct Case {
        const char* language;
        const char* field;
        int count;
        const char* counted;
    };
    for (const auto& [language, field, count, counted] : {
             Case{"en", "Fresh stock", 4, "4\u00a0fresh!"},
             Case{"en", "More Quests", 2, "+2\u00a0more"},
             Case{"de", "Colour {count}", 3, "Farbe\u00a03"},
             Case{"fr", "Fresh stock", 12, "12\u00a0du jour !"},
             Case{"zh", "Colour {count}", 5, "颜色5"},
         }) {
        Use<Localization>().SetLanguage(language);
        EXPECT_EQ(TranslateCounted(field, count), counted) << language << " " << field;
    }
    Use<Localization>().SetLanguage("en");
    // However narrow the line, the joined words stay together; the plain space before them still breaks.
    EXPECT_THAT(Wrapped("at 7:00\u00a0PM", 4), ElementsAre("at ", "7:00\u00a0PM"));
    EXPECT_THAT(Wrapped("at 7:00 PM", 4), ElementsAre("at 7:00 ", "PM"));
    // The no-break space must be as wide as a plain one. Infinite width keeps the text on one
    // line, so front() measures all of it.
    EXPECT_FLOAT_EQ(BreakLines(ParseLetters("7:00\u00a0PM", false, true), kInfinity).front().width,
                    BreakLines(ParseLetters("7:00 PM", false, true), kInfinity).front().width);
}

TEST_F(TextTest, EvenDigitsGiveEveryTimeOneWidthWithEachDigitInTheMiddleOfItsRoom) {
    const auto width = [](std::string_view time, bool even) {
        std::vector<Letter> letters = ParseLetters(time, false, true);
        if (even) EvenDigits(letters);
        return BreakLines(letters, kInfinity).front().width;
    };
    // Without this difference the equal widths below would prove nothing about EvenDigits.
    EXPECT_LT(width("11:11", false), width("12:44", false));
    for (const char* time : {"11:11", "12:44", "10:08", "07:35"})
        EXPECT_FLOAT_EQ(width(time, true), width("00:00", true));

    // Each shape's middle is in the middle of its room.
    std::vector<Letter> letters = ParseLetters("14", false, true);
    EvenDigits(letters);
    for (const Letter& digit : letters) {
        const Ink ink = Use<Fonts>().InkOf(digit.code, true, Typeface::Rounded);
        // ink.left plus half of ink.width is the middle of the shape itself, and inset shifts it
        // within the digit's room.
        EXPECT_NEAR(digit.inset + ink.left + ink.width / 2, digit.advance / 2, 1e-5f) << char(digit.code);
    }
}

TEST_F(TextTest, MarkupIsReadOnlyWhenAskedFor) {
    UiText& text = kit::Text(NewObject(), "Text", "<color=#ff0000>a</color><sprite=icons/paw><nope> 1 < 2");
    EXPECT_EQ(text.ShownText(), text.text);
    text.richText = true;
    // Known tags vanish, while the unknown one and the bare bracket stay as text.
    EXPECT_EQ(text.ShownText(), "a<nope> 1 < 2");
    const auto letters = ParseLetters(text.text, true, false);
    EXPECT_EQ(letters[0].color, Color(1, 0, 0, 1));
    // The sprite takes a place among the letters though ShownText leaves it out, so index 2 is the
    // opening bracket of nope, after the colour has been closed.
    EXPECT_EQ(letters[1].sprite, "icons/paw");
    EXPECT_FALSE(letters[2].color);
}

TEST_F(TextTest, BrokenUtf8IsReplacedAndEveryScriptHasLetters) {
    // The stray byte and the cut-off three-byte sequence give one replacement each. The literal is
    // split because the b would otherwise be read as part of the hex escape.
    EXPECT_EQ(DecodeUtf8("a\xff\xe3\x81"
                         "b"),
              U"a\ufffd\ufffdb");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aß猫😺")), "aß猫😺");
    for (const char32_t code : std::u32string(U"ßçñ简體ね한♪★☆♥○△□◇")) EXPECT_TRUE(Use<Fonts>().Has(code)) << int(code);
}

TEST_F(TextTest, ShrinksToFitAndSaysWhenItCannot) {
    UiText& text = kit::Text(kit::Layer(NewObject(), 0), "Text", "Lautstärkeeinstellungen");
    text.Box().Sized(text.PreferredWidth() * 0.7f, 44);
    RunFrames();
    EXPECT_FALSE(text.Overflows());
    // Too narrow even for shrunken text, so the overflow has to be reported.
    text.Box().Sized(60, 44);
    RunFrames();
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, LabelsFollowTheLanguageEvenWhileHidden) {
    UiText& label = kit::Label(NewObject(), "Yes");
    label.Owner().SetActive(false);
    Use<Localization>().SetLanguage("de");
    // A label that was hidden during the change catches up when it is switched on; a visible one,
    // as below, follows without a frame in between.
    label.Owner().SetActive(true);
    EXPECT_EQ(label.text, "Ja");
    Use<Localization>().SetLanguage("ja");
    EXPECT_EQ(label.text, "はい");
}

TEST_F(TextTest, ShapesAndTextShareOneBatchThatMasksCutWithoutBreaking) {
    SceneObject& layer = kit::Layer(NewObject(), 0);
    SceneObject& list = kit::ScrollList(layer, "List", 300);
    for (int i = 0; i < 20; ++i) kit::Button(list, "Yes");
    RunFrames();
    std::vector<CanvasBatch> batches;
    layer.Require<Canvas>().Paint(batches);
    ASSERT_EQ(batches.size(), 1u);
    const Rect view = kit::Box(*list.Parent()).ScreenRect();
    // This is a range check: no vertex may lie further from the view's centre than half its
    // height, plus a little slack. The cut is thus in the vertices themselves, which lets masked
    // buttons share the one batch.
    for (const CanvasVertex& vertex : batches[0].vertices)
        EXPECT_NEAR(vertex.position.y, view.Center().y, view.size.y / 2 + 0.01f);
}

}  // namespace
}  // namespace mirelo
