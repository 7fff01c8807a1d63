/*
 * Checks that the game's spoken and on-screen texts hold together across languages. Four of the
 * tests ask the shared text table, using a text's English as the key and leaving out the first
 * language, which is English itself. The markup test instead reads the raw table files row by row,
 * so that it can report a file and line. The tests share no state of their own and can run in any
 * order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/dialogue/dialogue_database.h"
#include "engine/dialogue/text_reader.h"
#include "engine/dialogue/text_table.h"
#include "engine/script/data.h"

namespace mirelo {
namespace {

// One table of lines for each conversation file, named after it.
constexpr std::string_view kTalkTables = "texts/talk";

// Drops the folder and the last extension, so "texts/talk/kiva.txt" gives "kiva". Tables and
// conversation files are matched by this alone.
std::string Stem(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

/// What a translation must carry over from its English: each {...} and <...> and the emphasis marks, in any order.
std::vector<std::string> Kept(std::string_view text) {
    std::vector<std::string> kept;
    for (size_t at = 0; at < text.size(); ++at) {
        // A null closer means that no bracket opens here.
        const char closer = text[at] == '{' ? '}' : text[at] == '<' ? '>' : '\0';
        if (text[at] == '*') kept.emplace_back("*");
        if (!closer) continue;
        // An unclosed bracket takes in the rest of the text: find gives npos, and min brings that
        // down to the last index.
        const size_t close = std::min(text.find(closer, at), text.size() - 1);
        kept.emplace_back(text.substr(at, close - at + 1));
        // Jumping to the closer keeps a bracket's contents whole, so an asterisk inside one is not
        // counted again. "Hi {Name('A')}, *now*" gives "*", "*" and "{Name('A')}".
        at = close;
    }
    // Sorted because another language's word order may move the marks about.
    std::ranges::sort(kept);
    return kept;
}

TEST(TalkTexts, EveryLineOfEveryConversationReadsInEveryLanguage) {
    std::set<std::string> tables, talkFiles;
    for (const std::string& path : ListAssets(kTalkTables, ".txt")) tables.insert(Stem(path));
    const TextTable& texts = TextTable::Global();
    for (const Conversation& conversation : DialogueDatabase::Load().conversations) {
        talkFiles.insert(Stem(conversation.file));
        for (const DialogueEntry& entry : conversation.entries) {
            if (entry.text.empty()) continue;
            // English is each line's own field name.
            for (const std::string_view language : kLanguages | std::views::drop(1))
                EXPECT_TRUE(texts.Has(entry.text, language))
                    << PlaceOf(conversation, entry) << ": \"" << entry.text << "\" in " << language;
        }
    }
    // This goes one way only: a table without a conversation file fails here, but a conversation
    // file without a table does not.
    for (const std::string& table : tables)
        EXPECT_TRUE(talkFiles.contains(table)) << kTalkTables << "/" << table << ".txt names no conversation file";
    EXPECT_THAT(texts.Problems(), testing::IsEmpty());
}

// A villager's name is hers in every language, but a passer-by is named for what they do, which is a word to translate.
TEST(TalkTexts, EveryPasserByIsNamedInEveryLanguage) {
    const TextTable& texts = TextTable::Global();
    int passersBy = 0;
    for (const Actor& actor : DialogueDatabase::Load().actors) {
        const auto extra = actor.fields.find("Extra");
        // An actor without the field counts the same as one with it set to false.
        if (extra == actor.fields.end() || !extra->second.AsBool()) continue;
        ++passersBy;
        for (const std::string_view language : kLanguages | std::views::drop(1))
            EXPECT_TRUE(texts.Has(actor.name, language)) << "\"" << actor.name << "\" in " << language;
    }
    // Without this the test would pass having checked nobody, should the field be renamed.
    EXPECT_GT(passersBy, 0) << "no actor is marked Extra";
}

TEST(TalkTexts, TranslationsKeepTheirScriptsMarkupAndEmphasis) {
    std::vector<std::string> files = ListAssets(kTalkTables, ".txt");
    files.emplace_back("texts/cooking.txt");
    for (const std::string& file : files) {
        const std::string source = ReadFile(AssetPath(file)).value_or("");
        int number = 0;
        for (const std::string_view rawLine : Split(source, '\n')) {
            // Counted before blank lines and # comments are skipped, so that the number matches
            // the line in the file.
            ++number;
            const std::string_view line = Trim(rawLine);
            if (line.empty() || line.starts_with('#')) continue;
            const auto cells = Split(line, '|');
            const std::string place = file + ":" + std::to_string(number);
            // Must be an ASSERT: the loop below uses the cell's column as an index into
            // kLanguages, which an extra cell would overrun.
            ASSERT_EQ(cells.size(), kLanguages.size()) << place << " is not in every language";
            const size_t equals = cells[0].find(" = ");
            // The first cell may be "key = English", and marks in the key do not count. From
            // "greet = Hi *you*" only "Hi *you*" is compared; the 3 is the length of " = ".
            const auto english = Kept(equals == std::string_view::npos ? cells[0] : cells[0].substr(equals + 3));
            for (size_t column = 1; column < cells.size(); ++column) {
                // A blank cell would pass the comparison below whenever the English has no marks.
                EXPECT_FALSE(Trim(cells[column]).empty()) << place << " in " << kLanguages[column];
                EXPECT_EQ(Kept(cells[column]), english) << place << " in " << kLanguages[column];
            }
        }
    }
}

// A step that names a button or a thing on screen must use the word the screen shows, or the player looks in vain.
TEST(TalkTexts, StepsNameButtonsAndThingsAsTheScreensDo) {
    // Both members hold keys to look up, not the words shown, so a step's key need not contain the
    // named one: "Latte Art" in each other language must contain that language's text for "Finish
    // the art".
    struct Case {
        std::string_view step;
        std::vector<std::string_view> named;
    };
    const Case cases[] = {
        {"Holding the cat, open Team and choose Café", {"Team", "Cafe"}},
        {"While you hold your cat, open its Team and choose Café. It'll act like it was its own idea.",
         {"Team", "Cafe"}},
        {"Open the cookbook in your kitchen and choose Cookie. You'll shrink a bit. Perfectly normal!", {"Cookie"}},
        {"Cookie Pour", {"Pour"}},
        {"Pizza Sauce", {"Pour"}},
        {"Tart Pour", {"Pour"}},
        {"Latte Pour", {"Pour"}},
        {"Latte Art", {"Finish the art"}},
        {"Tart Icing", {"Draw", "Pour", "Swirl", "Done"}},
        {"Use the Animal Size Potion on the bird", {"Animal Size Potion Name"}},
    };
    const TextTable& texts = TextTable::Global();
    for (const Case& c : cases) {
        ASSERT_TRUE(texts.Has(c.step)) << c.step;
        for (const std::string_view language : kLanguages | std::views::drop(1))
            for (const std::string_view named : c.named)
                EXPECT_THAT(texts.Get(c.step, language), testing::HasSubstr(texts.Get(named, language)))
                    << "\"" << c.step << "\" in " << language << " names " << named;
    }
}

// A village animal's name is hers in every language: no translation may read as it, as Biscuit the cat once read as
// the cookie in French.
TEST(TalkTexts, NoTranslationReadsAsAnAnimalsName) {
    const TextTable& texts = TextTable::Global();
    const std::vector<Data> animals = Data::Load("animals/village.lua")["animals"].Items();
    ASSERT_FALSE(animals.empty());
    for (const std::string_view language : kLanguages | std::views::drop(1)) {
        const TextReader reader(texts, language);
        for (const Data& animal : animals) {
            const std::string name = animal["name"].Text();
            // Looks the name up as if it were a word of that language. Each also passes when
            // nothing is found; it fails once a reading differs from the name.
            EXPECT_THAT(reader.English(name), testing::Each(name)) << name << " in " << language;
        }
    }
}

}  // namespace
}  // namespace mirelo
