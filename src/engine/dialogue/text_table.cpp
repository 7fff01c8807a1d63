/*
 * Loads and serves the game's texts, keyed by field name, with one slot for each of the ten
 * languages. Merge parses a file line by line into the shared map. The first text found for a slot
 * stays, so the order of files matters, and faulty or conflicting lines become messages. Lookups
 * turn a language code into a column, and a code that is not in kLanguages gives a column past the
 * end, which each lookup checks before indexing.
 */
#include "engine/dialogue/text_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace mirelo {
namespace {

// Trims before it unescapes, so a line break written as \n at the edge of a cell survives.
std::string Unescape(std::string_view cell) {
    std::string text(Trim(cell));
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

TextTable LoadAll() {
    // Where two files differ, the one that ListAssets names first wins. A file that cannot be read
    // merges as empty.
    TextTable table;
    for (const std::string& path : ListAssets("texts", ".txt"))
        table.Merge(ReadFile(AssetPath(path)).value_or(""), path);
    for (const std::string& problem : table.Problems()) LogError("{}", problem);
    return table;
}

}  // namespace

const TextTable& TextTable::Global() {
    // Loaded at the first call, then shared.
    static const TextTable table = LoadAll();
    return table;
}

void TextTable::Merge(std::string_view source, std::string_view fileName) {
    int number = 0;
    for (const auto& rawLine : Split(source, '\n')) {
        ++number;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = Split(line, '|');
        if (cells.size() != 1 && cells.size() != kLanguages.size()) {
            problems.push_back(fmt::format("{}:{}: {} translations; give none or {}", fileName, number,
                                           cells.size() - 1, kLanguages.size() - 1));
            continue;
        }
        const std::string_view head = cells[0];
        const size_t equals = head.find(" = ");
        // Without " = " the position is npos, so substr takes the whole head as the name.
        const std::string field = Unescape(head.substr(0, equals));
        auto& texts = fields[field];
        bool differs = false;
        if (equals != std::string_view::npos) {
            // A translation that kept an English text since changed would otherwise go on being shown.
            const std::string english = Unescape(head.substr(equals + 3));
            differs = !texts[0].empty() && texts[0] != english;
            if (texts[0].empty()) texts[0] = english;
        }
        for (size_t i = 1; i < cells.size(); ++i) {
            const std::string text = Unescape(cells[i]);
            // An empty cell neither conflicts nor overwrites, so a later file may fill a gap that
            // an earlier one left.
            differs = differs || (!texts[i].empty() && !text.empty() && texts[i] != text);
            if (texts[i].empty()) texts[i] = text;
        }
        // One field cannot mean two things, such as a body's chest and a box.
        if (differs)
            problems.push_back(fmt::format("{}:{}: \"{}\" is translated otherwise before; give it another name",
                                           fileName, number, field));
    }
}

void TextTable::Add(std::string field, std::string english) {
    // A field with an empty English slot counts as present too, and goes on showing its name.
    auto [entry, added] = fields.try_emplace(std::move(field));
    if (added) entry->second[0] = std::move(english);
}

bool TextTable::Has(std::string_view field, std::string_view language) const {
    const auto found = fields.find(field);
    const size_t column = std::ranges::find(kLanguages, language) - kLanguages.begin();
    // For "en" this holds only where an English text was given, not where the name serves as one.
    return found != fields.end() && column < kLanguages.size() && !found->second[column].empty();
}

std::vector<std::pair<std::string, std::string>> TextTable::Translations(std::string_view language) const {
    const size_t column = std::ranges::find(kLanguages, language) - kLanguages.begin();
    std::vector<std::pair<std::string, std::string>> pairs;
    if (column >= kLanguages.size()) return pairs;
    for (const auto& [field, texts] : fields)
        if (!texts[column].empty()) pairs.emplace_back(texts[0].empty() ? field : texts[0], texts[column]);
    return pairs;
}

std::string TextTable::Get(std::string_view field, std::string_view language) const {
    const auto found = fields.find(field);
    if (found == fields.end()) return std::string(field);
    const auto& texts = found->second;
    const size_t column = std::ranges::find(kLanguages, language) - kLanguages.begin();
    if (column < texts.size() && !texts[column].empty()) return texts[column];
    return texts[0].empty() ? std::string(field) : texts[0];
}

}  // namespace mirelo
