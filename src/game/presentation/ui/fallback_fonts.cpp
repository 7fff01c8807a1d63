/*
 * Chooses a typeface by language code on each enable, setting the default first so that any
 * language not listed below ends up with it.
 */
#include "game/presentation/ui/fallback_fonts.h"

#include "engine/dialogue/localization.h"

namespace mirelo {

void FallbackFonts::OnEnable() {
    const std::string& language = Use<Localization>().Language();
    textField->font = defaultFont;
    if (language == "zh" || language == "zh_trad") textField->font = fallbackChinese;
    if (language == "ja") textField->font = fallbackJapanese;
    if (language == "ko") textField->font = fallbackKorean;
}

}  // namespace mirelo
