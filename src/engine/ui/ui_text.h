#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_graphic.h"

namespace mirelo {

/// A text that wraps and shrinks to fit its rectangle.
class UiText : public UiGraphic {
public:
    /// The text as it reads: without markup, and only as far as `visibleCharacters`.
    std::string ShownText();
    /// Characters and inline pictures, not counting markup.
    int CharacterCount();
    /// Even at its smallest size it does not fit.
    bool Overflows();
    /// The font size it is drawn at, in its own units, once shrunk to fit.
    float FittedSize();
    /// The middle of the gap before that character, as a local point.
    Vec2 CaretPosition(int index);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(UiPainter& painter) override;

    std::string text;
    /// Reads markup (see `ParseLetters`). Never for text that a player typed or a file gave.
    bool richText = false;
    float fontSize = 34;
    /// The smallest share of `fontSize` that it may shrink to.
    float minFontScale = 0.55f;
    Typeface font = Typeface::Rounded;
    bool bold = true;
    bool wrap = true;
    /// Digits share one width (see `EvenDigits`).
    bool evenDigits = false;
    Vec2 align = Anchor::Center;
    /// For a typewriter: the rest keeps its room but is not drawn. Negative for all.
    int visibleCharacters = -1;
    float outlineWidth = 0;
    Color outlineColor = kWhite;

private:
    const std::vector<Letter>& Letters();
    std::size_t VisibleCount();
    std::vector<TextLine> LinesAt(float size, float width);
    void Fit();
    Vec2 LineStart(std::size_t line) const;
    void PaintLetters(UiPainter& painter, float outline);

    std::string parsedText;
    bool parsedRich = false;
    bool parsedBold = false;
    bool parsedEven = false;
    Typeface parsedFont = Typeface::Rounded;
    std::vector<Letter> letters;
    float naturalWidth = 0;  // in font sizes
    std::optional<Vec4> fittedFor;
    std::vector<TextLine> lines;
    float fittedSize = 0;
    bool overflows = false;
};

/// Keeps the `UiText` on its object showing a field of the text tables in the current language. Disable it to write the
/// text yourself.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string field = {});

    const std::string& Field() const { return field; }
    void SetField(std::string newField);

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    std::string field;
};

}  // namespace mirelo
