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

}  // namespace mirelo
