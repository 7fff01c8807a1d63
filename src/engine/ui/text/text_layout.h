#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/typeface.h"

namespace mirelo {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// How far an italic letter leans: across by this much for each unit up.
inline constexpr float kItalicSlant = 0.2f;

/// One character or inline picture of a text.
struct Letter {
    char32_t code = 0;
    Typeface typeface = Typeface::Rounded;
    bool bold = false;
    bool italic = false;
    float scale = 1;
    std::optional<Color> color;
    std::string sprite;
    float advance = 0;  // in font sizes
    float inset = 0;    ///< in font sizes: how much further right than the pen it is drawn
};

/// With `rich`, reads <b>, <i>, <color=#rrggbb[aa]> or a colour's name, <size=80%>, <br> and <sprite=icons/paw>.
/// Anything else in angle brackets stays as it is.
std::vector<Letter> ParseLetters(std::string_view text, bool rich, bool bold, Typeface typeface = Typeface::Rounded);

/// Gives every digit one room, its shape in the middle, and takes the kerning from beside digits, so that "11:11" is as
/// wide as "12:44", the gaps between the digits look even, and a clock does not shift as it counts.
void EvenDigits(std::vector<Letter>& letters);

/// A run of letters on one line.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // in font sizes, without trailing spaces
    bool splitsWord = false;
};

/// Breaks at spaces, after hyphens and between Chinese and Japanese characters; inside a word only when it alone is too
/// wide. `maxWidth` is in font sizes.
std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth);

}  // namespace mirelo
