/*
 * Parses a string into letters, breaks them into lines, shrinks the font until they fit the
 * rectangle, and paints the result. Letters parses again only when the text or its style changed,
 * and Fit lays out again only when that, the room or the size limits changed. Widths are held in
 * font sizes, so one parse serves whatever size is tried. Fit must have run before the lines or
 * the fitted size are read. A second component writes a translated field into the text.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>

#include "engine/dialogue/localization.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_painter.h"

namespace mirelo {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.5f;         // canvas units that rounding may cost a rectangle
constexpr float kPictureDrop = 0.24f;  // font sizes below the baseline

float Widest(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace

const std::vector<Letter>& UiText::Letters() {
    if (parsedText != text || parsedRich != richText || parsedBold != bold || parsedFont != font ||
        parsedEven != evenDigits) {
        letters = ParseLetters(parsedText = text, parsedRich = richText, parsedBold = bold, parsedFont = font);
        parsedEven = evenDigits;
        if (evenDigits) EvenDigits(letters);
        naturalWidth = Widest(BreakLines(letters, kInfinity));
        // The letters are not part of the key that Fit compares, so a new parse must drop the old
        // fit here.
        fittedFor.reset();
    }
    return letters;
}

int UiText::CharacterCount() {
    return static_cast<int>(Letters().size());
}

std::size_t UiText::VisibleCount() {
    return visibleCharacters < 0 ? CharacterCount() : std::min(visibleCharacters, CharacterCount());
}

std::string UiText::ShownText() {
    std::u32string codes;
    for (std::size_t i = 0, count = VisibleCount(); i < count; ++i)
        if (letters[i].sprite.empty()) codes += letters[i].code;
    return EncodeUtf8(codes);
}

std::vector<TextLine> UiText::LinesAt(float size, float width) {
    // Layout works in font sizes: 340 units at size 34 make room for about 10. The slack keeps a
    // text that was given exactly its preferred width from wrapping through rounding.
    return BreakLines(Letters(), wrap ? (width + kSlack) / size : kInfinity);
}

float UiText::PreferredWidth() {
    return Letters().empty() ? 0 : naturalWidth * fontSize;
}

float UiText::PreferredHeight(float width) {
    return Letters().empty() ? 0 : LinesAt(fontSize, width).size() * Fonts::kLineHeight * fontSize;
}

// Tries sizes downwards and stops at the first where the lines fit and no word is split. From 34
// with a smallest share of 0.55 it tries 34, 31.96, 30.04 and so on, and ends at 18.7, which
// stands even if the text still overflows.
void UiText::Fit() {
    Letters();
    const Vec2 room = Box().Size();
    // The sign of the last part carries the wrap setting, so switching it also changes the key.
    const Vec4 wanted(room, fontSize, wrap ? minFontScale : -minFontScale);
    if (std::exchange(fittedFor, wanted) == wanted) return;
    const float smallest = fontSize * minFontScale;
    for (fittedSize = fontSize;; fittedSize = std::max(smallest, fittedSize * kShrinkStep)) {
        lines = LinesAt(fittedSize, room.x);
        overflows = Widest(lines) * fittedSize > room.x + kSlack ||
                    lines.size() * Fonts::kLineHeight * fittedSize > room.y + kSlack;
        const bool neat = !overflows && std::ranges::none_of(lines, &TextLine::splitsWord);
        if (neat || fittedSize <= std::max(smallest, 1.0f)) return;
    }
}

float UiText::FittedSize() {
    Fit();
    return fittedSize;
}

bool UiText::Overflows() {
    Fit();
    return overflows && !letters.empty();
}

Vec2 UiText::LineStart(std::size_t line) const {
    const float height = Fonts::kLineHeight * fittedSize;
    const Vec2 spare = Box().Size() - Vec2(lines[line].width * fittedSize, lines.size() * height);
    // Y grows upwards, so the first of three lines is raised by two line heights.
    return spare * align + Vec2(0, (lines.size() - 1 - line) * height + Fonts::kBaseline * fittedSize);
}

Vec2 UiText::CaretPosition(int index) {
    Fit();
    const std::size_t before = std::clamp(index, 0, CharacterCount());
    // An index at a line's end moves on to the next line. With lines from 0 to 5 and 5 to 9, index
    // 5 starts the second, while 9 stays at its end.
    std::size_t line = 0;
    while (line + 1 < lines.size() && before >= lines[line].end) ++line;
    Vec2 pen = LineStart(line);
    for (std::size_t i = lines[line].begin; i < before; ++i) pen.x += letters[i].advance * fittedSize;
    return pen + Vec2(0, (Fonts::kLineHeight / 2 - Fonts::kBaseline) * fittedSize);
}

void UiText::Paint(UiPainter& painter) {
    Fit();
    // The outlines of the whole text go down first, so that none covers a neighbouring letter.
    if (outlineWidth > 0) PaintLetters(painter, outlineWidth);
    PaintLetters(painter, 0);
}

void UiText::PaintLetters(UiPainter& painter, float outline) {
    const Color tint = Tint();
    const Color faded = kWhite.WithAlpha(color.a * tint.a);
    // The outline lies under the whole letter, and would muddy a fading one if it did not go first.
    const Color edge = outlineColor * faded * faded;
    const std::size_t visible = VisibleCount();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vec2 pen = LineStart(line);
        // Lines were broken for the full text, so letters already drawn stay in place while a
        // typewriter reveals the rest.
        for (std::size_t i = lines[line].begin; i < std::min(lines[line].end, visible); ++i) {
            const Letter& letter = letters[i];
            const float size = letter.scale * fittedSize, advance = letter.advance * fittedSize;
            if (!letter.sprite.empty()) {
                const TexturePtr picture = outline > 0 ? nullptr : Use<UiAtlas>().TextureOf(letter.sprite);
                if (picture)
                    painter.Picture(picture, {pen - Vec2(0, kPictureDrop * size), Vec2(advance)}, {{0, 0}, {1, 1}},
                                    faded);
            } else if (letter.code > ' ') {
                const Color ink = outline > 0 ? edge : letter.color ? *letter.color * faded : color * tint;
                painter.Glyph(letter, pen + Vec2(letter.inset * fittedSize, 0), size, outline, ink);
            }
            pen.x += advance;
        }
    }
}

LocalizedText::LocalizedText(std::string field) : field(std::move(field)) {}

void LocalizedText::OnCreate() {
    Use<Localization>().OnLanguageChanged.Listen(*this, &LocalizedText::Refresh);
}

void LocalizedText::SetField(std::string newField) {
    field = std::move(newField);
    Refresh();
}

void LocalizedText::Refresh() {
    // While disabled this leaves the text alone; enabling calls it again and so picks up a
    // language changed meanwhile.
    if (Enabled() && !field.empty()) Owner().Require<UiText>().text = Translate(field);
}

}  // namespace mirelo
