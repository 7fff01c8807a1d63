/*
 * Looks up texts in the current language and fills their marks, so that word order stays with the
 * translation.
 */
#include "engine/dialogue/localization.h"

#include <algorithm>
#include <string>

namespace mirelo {

void Localization::SetLanguage(std::string_view code) {
    // An unknown code becomes the first language before the comparison, so it raises no event if
    // that is already current.
    if (std::ranges::find(kLanguages, code) == kLanguages.end()) code = kLanguages[0];
    if (code == language) return;
    language = code;
    OnLanguageChanged.Raise();
}

std::string Translate(std::string_view field) {
    return TextTable::Global().Get(field, Use<Localization>().Language());
}

std::string TranslateFilled(std::string_view field, std::string_view mark, std::string_view value) {
    std::string text = Translate(field);
    // Only the first mark is replaced, and a text without it comes back as it is.
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

std::string TranslateNamed(std::string_view field, std::string_view name) {
    return TranslateFilled(field, "{name}", name);
}

// In "You have {count} eggs" with 3, the number lands at 9, so the spaces at 10 and 8 both become
// unbreakable.
std::string TranslateCounted(std::string_view field, int count) {
    constexpr std::string_view kMark = "{count}";
    std::string text = Translate(field);
    const auto at = text.find(kMark);
    if (at == std::string::npos) return text;
    const std::string number = std::to_string(count);
    text.replace(at, kMark.size(), number);
    // After the number first, so that the place before it stays where it was.
    if (const auto after = at + number.size(); after < text.size() && text[after] == ' ')
        text.replace(after, 1, kNoBreakSpace);
    if (at > 0 && text[at - 1] == ' ') text.replace(at - 1, 1, kNoBreakSpace);
    return text;
}

}  // namespace mirelo
