#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text/fonts.h"

namespace mirelo {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kInlinePicture = 0xfffc;
constexpr float kPictureAdvance = 1.25f;  // font sizes
constexpr std::size_t kLongestTag = 80;
// The last italic letter before an upright one leans over the gap after it by this height's slant (font sizes).
constexpr float kItalicOverhang = 0.5f;

std::optional<Color> ParseColor(std::string_view value) {
    // Dark enough to read on cream.
    constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"red", 0xd94f6b},  {"rose", 0xd95f7f},   {"orange", 0xe07b2a}, {"yellow", 0xc9950c}, {"green", 0x3f9b5c},
        {"blue", 0x4a86d0}, {"purple", 0x8c66cc}, {"white", 0xffffff},  {"black", 0x3a2b3f}};
    for (const auto& [name, rgb] : kNames)
        if (name == value) return Color::Hex(rgb);
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    std::uint32_t number = 0;
    if (std::from_chars(value.begin() + 1, value.end(), number, 16).ptr != value.end()) return {};
    return value.size() == 7 ? Color::Hex(number) : Color::Hex(number >> 8, (number & 255) / 255.0f);
}

std::optional<float> ParsePercentage(std::string_view value) {
    int percent = 0;
    if (!value.ends_with('%') || std::from_chars(value.begin(), value.end(), percent).ptr != value.end() - 1) return {};
    return Clamp(percent / 100.0f, 0.3f, 1.25f);  // lines keep their height
}

bool IsIdeographic(char32_t code) {
    return (code >= 0x2e80 && code < 0xa000) || (code >= 0xff00 && code < 0xffa0);
}

bool IsHangul(char32_t code) {
    return (code >= 0x1100 && code < 0x1200) || (code >= 0xac00 && code < 0xd7b0);
}

/// Follows the tags of a rich text.
class Markup {
public:
    Markup(bool bold, Typeface typeface) : styles{{.typeface = typeface, .bold = bold}} {}

    Letter Styled(char32_t code) const {
        Letter letter = styles.back();
        letter.code = code;
        // Scripts without italics of their own, whose letters only look askew slanted: they stand upright.
        letter.italic = letter.italic && !IsIdeographic(code) && !IsHangul(code);
        return letter;
    }

    /// False for what is no tag.
    bool Apply(std::string_view tag, std::vector<Letter>& letters) {
        if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
            if (styles.size() > 1) styles.pop_back();
        } else if (tag == "br") {
            letters.push_back(Styled('\n'));
        } else if (tag.starts_with("sprite=")) {
            letters.emplace_back(Styled(kInlinePicture)).sprite = ValueOf(tag);
        } else {
            return Open(tag);
        }
        return true;
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    bool Open(std::string_view tag) {
        Letter style = styles.back();
        if (tag == "b") {
            style.bold = true;
        } else if (tag == "i") {
            style.italic = true;
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(ValueOf(tag)) : std::nullopt) {
            style.color = color;
        } else if (const auto scale = tag.starts_with("size=") ? ParsePercentage(ValueOf(tag)) : std::nullopt) {
            style.scale = *scale;
        } else {
            return false;
        }
        styles.push_back(style);
        return true;
    }

    std::vector<Letter> styles;
};

void Measure(std::vector<Letter>& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        if (letter.code < ' ') continue;
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
        const float advance = letter.sprite.empty()
                                  ? Use<Fonts>().Advance(letter.code, next, letter.bold, letter.typeface)
                                  : kPictureAdvance;
        letter.advance = advance * letter.scale;
        if (letter.italic && (i + 1 == letters.size() || !letters[i + 1].italic))
            letter.advance += kItalicSlant * kItalicOverhang * letter.scale;
    }
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// As wide as the widest digit's shape, with the side bearings of a zero.
float DigitRoom(const Letter& letter) {
    Fonts& fonts = Use<Fonts>();
    float widest = 0;
    for (char32_t digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, fonts.InkOf(digit, letter.bold, letter.typeface).width);
    const float zeroBearings =
        fonts.Advance('0', 0, letter.bold, letter.typeface) - fonts.InkOf('0', letter.bold, letter.typeface).width;
    return widest + zeroBearings;
}

/// Of a line's room, what a line must fill before it may end early to keep a kana word whole.
constexpr float kFullestShortLine = 0.5f;

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" !?:;,.、。，．！？：；）」』ー～…っゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view kNeverLast = U"（「『";
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    // A Latin word keeps to the ideographs written against it: "Oliverの" is one word, as is "到Oliver那".
    return before == ' ' || before == '-' || (IsIdeographic(before) && IsIdeographic(after));
}

/// A space, or the stop or comma after which spaced kana start a new word without one.
bool EndsWord(char32_t code) {
    return std::u32string_view(U" 、。！？").find(code) != std::u32string_view::npos;
}

TextLine LineOf(const std::vector<Letter>& letters, std::size_t begin, std::size_t end, bool splitsWord) {
    TextLine line{begin, end, 0, splitsWord};
    while (end > begin && letters[end - 1].code <= ' ') --end;
    for (std::size_t i = begin; i < end; ++i) line.width += letters[i].advance;
    return line;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc2 ? 1 : 0;
        char32_t code = following ? lead & (0x3f >> following) : lead < 0x80 ? lead : kReplacement;
        for (; following > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --following)
            code = code << 6 | (text[i++] & 0x3f);
        const bool valid = following == 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        codes += valid ? code : kReplacement;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        bytes += static_cast<char>(following ? 0xff80 >> following | code >> 6 * following : code);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

std::vector<Letter> ParseLetters(std::string_view text, bool rich, bool bold, Typeface typeface) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Letter> letters;
    Markup markup(bold, typeface);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (rich && codes[i] == '<') {
            const auto ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const std::size_t length = ahead.find('>');
            if (length != ahead.npos && markup.Apply(EncodeUtf8(ahead.substr(0, length)), letters)) {
                i += length + 1;
                continue;
            }
        }
        letters.push_back(markup.Styled(codes[i]));
    }
    Measure(letters);
    return letters;
}

void EvenDigits(std::vector<Letter>& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        const bool digitNext = i + 1 < letters.size() && IsDigit(letters[i + 1].code);
        if (!letter.sprite.empty() || letter.code < ' ' || (!IsDigit(letter.code) && !digitNext)) continue;
        if (!IsDigit(letter.code)) {
            letter.advance = Use<Fonts>().Advance(letter.code, 0, letter.bold, letter.typeface) * letter.scale;
            continue;
        }
        // The shape in the middle of the room, whatever the digit's own side bearings.
        const Ink ink = Use<Fonts>().InkOf(letter.code, letter.bold, letter.typeface);
        const float room = DigitRoom(letter);
        letter.advance = room * letter.scale;
        letter.inset = ((room - ink.width) / 2 - ink.left) * letter.scale;
    }
}

std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
    std::vector<TextLine> lines;
    std::size_t begin = 0, lastBreak = 0, lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size();) {
        if (i > begin && MayBreakBetween(letters[i - 1].code, letters[i].code)) {
            lastBreak = i;
            if (EndsWord(letters[i - 1].code)) lastSpace = i;
        }
        width += letters[i].advance;
        const bool newLine = letters[i].code == '\n';
        if (!newLine && (width <= maxWidth || letters[i].code == ' ' || i == begin)) {
            ++i;
            continue;
        }
        const bool splitsWord = !newLine && lastBreak <= begin;
        // Kana written with a space between words, as for children, keeps each word whole when it can, but not at
        // the cost of a line left mostly empty, such as a name and its particle alone: Japanese may break anywhere.
        const bool insideKanaWord =
            lastBreak > begin && IsIdeographic(letters[lastBreak - 1].code) && IsIdeographic(letters[lastBreak].code);
        const bool roomyAtSpace =
            lastSpace > begin && LineOf(letters, begin, lastSpace, false).width >= maxWidth * kFullestShortLine;
        const std::size_t wrap = insideKanaWord && roomyAtSpace ? lastSpace : lastBreak;
        const std::size_t end = newLine ? i + 1 : splitsWord ? i : wrap;
        lines.push_back(LineOf(letters, begin, end, splitsWord));
        i = begin = end;
        width = 0;
    }
    lines.push_back(LineOf(letters, begin, letters.size(), false));
    return lines;
}

}  // namespace mirelo
