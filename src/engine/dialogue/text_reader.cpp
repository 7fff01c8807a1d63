#include "engine/dialogue/text_reader.h"

#include <algorithm>

namespace mirelo {
namespace {

/// The text without its <markup> and *emphasis* marks, as a label shows it.
std::string Shown(std::string_view text) {
    std::string shown;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '*') continue;
        if (const size_t close = text.find('>', at); text[at] == '<' && close != std::string_view::npos) {
            at = close;
            continue;
        }
        shown += text[at];
    }
    return shown;
}

/// Whether `shown` reads as `pattern`, and what stands in each of its holes then. A piece is found at its first place,
/// and what fills a hole stays on one line, so that lines of their own are not taken for one.
bool Reads(const auto& pattern, std::string_view shown, std::vector<std::string_view>& values) {
    const auto& pieces = pattern.pieces;
    const std::string& head = pieces.front();
    const std::string& tail = pieces.back();
    if (shown.size() < head.size() + tail.size() || !shown.starts_with(head) || !shown.ends_with(tail)) return false;
    const size_t end = shown.size() - tail.size();
    size_t at = head.size();
    values.clear();
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        const size_t found = shown.find(pieces[i], at);
        if (found == std::string_view::npos || found + pieces[i].size() > end) return false;
        values.push_back(shown.substr(at, found - at));
        at = found + pieces[i].size();
    }
    values.push_back(shown.substr(at, end - at));
    return std::ranges::none_of(values,
                                [](std::string_view value) { return value.find('\n') != std::string_view::npos; });
}

/// A hole's function, such as "Whereabouts" of "{Whereabouts('Malcolm')}", which a translation may call otherwise.
std::string_view Called(std::string_view hole) {
    return hole.substr(0, hole.find('('));
}

/// The quoted texts of a hole: a translation gives its own words to what the script shows.
std::vector<std::string_view> Quoted(std::string_view hole) {
    std::vector<std::string_view> quoted;
    for (size_t at = 0; at < hole.size(); ++at) {
        if (hole[at] != '\'' && hole[at] != '"') continue;
        const size_t close = hole.find(hole[at], at + 1);
        if (close == std::string_view::npos) break;
        quoted.push_back(hole.substr(at + 1, close - at - 1));
        at = close;
    }
    return quoted;
}

/// A count that a screen writes beside a text, such as "4 " before "fresh!" or " 0/2" after "Egg".
bool IsCounting(char letter) {
    return (letter >= '0' && letter <= '9') || std::string_view(" /:.,%+-").find(letter) != std::string_view::npos;
}

bool HasWords(const auto& pattern) {
    return std::ranges::any_of(pattern.pieces, [](const std::string& piece) { return !piece.empty(); });
}

}  // namespace

TextReader::TextReader(const TextTable& table, std::string_view language) {
    if (language == kLanguages[0]) return;
    for (const auto& [english, translation] : table.Translations(language)) {
        std::string shownEnglish = Shown(english), shownTranslation = Shown(translation);
        if (shownTranslation.find('{') == std::string::npos) {
            exact.emplace(std::move(shownTranslation), std::move(shownEnglish));
            continue;
        }
        Filled text{Parse(shownTranslation), Parse(shownEnglish)};
        // "{name}" alone would read every text as itself.
        if (HasWords(text.translation)) filled.push_back(std::move(text));
    }
}

TextReader::Pattern TextReader::Parse(std::string_view text) {
    Pattern pattern;
    pattern.pieces.emplace_back();
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pattern.pieces.back() += text[at];
            continue;
        }
        pattern.holes.emplace_back(text.substr(at, close - at + 1));
        pattern.pieces.emplace_back();
        at = close;
    }
    return pattern;
}

std::vector<std::string> TextReader::English(std::string_view shown) const {
    std::vector<std::string> readings = ReadLine(shown);
    if (!readings.empty() || shown.find('\n') == std::string_view::npos) return readings;
    std::string byLines;
    bool anyRead = false;
    for (size_t start = 0; start <= shown.size();) {
        const size_t end = std::min(shown.find('\n', start), shown.size());
        const std::string_view line = shown.substr(start, end - start);
        const std::vector<std::string> lineReadings = ReadLine(line);
        anyRead = anyRead || !lineReadings.empty();
        if (start > 0) byLines += '\n';
        byLines += lineReadings.empty() ? std::string(line) : lineReadings.front();
        start = end + 1;
    }
    if (anyRead) readings.push_back(std::move(byLines));
    return readings;
}

std::vector<std::string> TextReader::ReadLine(std::string_view shown) const {
    std::vector<std::string> readings;
    ReadWhole(shown, readings);
    if (!readings.empty()) return readings;
    size_t first = 0, last = shown.size();
    while (first < last && IsCounting(shown[first])) ++first;
    while (last > first && IsCounting(shown[last - 1])) --last;
    if (first == 0 && last == shown.size()) return readings;
    ReadWhole(shown.substr(first, last - first), readings);
    for (std::string& reading : readings)
        reading = std::string(shown.substr(0, first)) + reading + std::string(shown.substr(last));
    return readings;
}

void TextReader::ReadWhole(std::string_view shown, std::vector<std::string>& readings) const {
    const auto [first, last] = exact.equal_range(std::string(shown));
    for (auto it = first; it != last; ++it) readings.push_back(it->second);
    std::vector<std::string_view> values;
    for (const Filled& text : filled)
        if (Reads(text.translation, shown, values)) readings.push_back(FillIn(text, values));
}

std::string TextReader::FillIn(const Filled& text, const std::vector<std::string_view>& values) const {
    const auto& holes = text.translation.holes;
    std::string english = text.english.pieces.front();
    for (size_t i = 0; i < text.english.holes.size(); ++i) {
        const std::string& hole = text.english.holes[i];
        auto same = std::ranges::find(holes, hole);
        if (same == holes.end())
            same = std::ranges::find_if(holes, [&](const std::string& it) { return Called(it) == Called(hole); });
        if (same != holes.end()) english += ReadValue(hole, *same, values[same - holes.begin()]);
        english += text.english.pieces[i + 1];
    }
    return english;
}

// Words that a script puts in, such as where somebody is, are translated too, by the tables or in the hole itself.
std::string TextReader::ReadValue(std::string_view englishHole, std::string_view hole, std::string_view value) const {
    if (const auto word = exact.find(std::string(value)); word != exact.end()) return word->second;
    const auto quoted = Quoted(hole), englishQuoted = Quoted(englishHole);
    const auto own = std::ranges::find(quoted, value);
    if (own != quoted.end() && quoted.size() == englishQuoted.size())
        return std::string(englishQuoted[own - quoted.begin()]);
    return std::string(value);
}

}  // namespace mirelo
