#pragma once

#include "engine/ui/ui_text.h"

namespace mirelo {

/// Gives a text the typeface of the current language, each time it is enabled.
class FallbackFonts : public Component {
public:
    explicit FallbackFonts(UiText& text) : textField(text) {}

    Ref<UiText> textField;
    Typeface defaultFont = Typeface::Rounded;
    Typeface fallbackChinese = Typeface::Cjk;
    Typeface fallbackJapanese = Typeface::Cjk;
    Typeface fallbackKorean = Typeface::Cjk;

    void OnEnable() override;
};

}  // namespace mirelo
