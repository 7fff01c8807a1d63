#include "engine/dialogue/localization.h"

#include <algorithm>

namespace mirelo {

void Localization::SetLanguage(std::string_view code) {
    if (std::ranges::find(kLanguages, code) == kLanguages.end()) code = kLanguages[0];
    if (code == language) return;
    language = code;
    OnLanguageChanged.Raise();
}

std::string Translate(std::string_view field) {
    return TextTable::Global().Get(field, Use<Localization>().Language());
}

std::string TranslateNamed(std::string_view field, std::string_view name) {
    constexpr std::string_view kNameMark = "{name}";
    std::string text = Translate(field);
    if (const auto mark = text.find(kNameMark); mark != std::string::npos) text.replace(mark, kNameMark.size(), name);
    return text;
}

}  // namespace mirelo
