#pragma once

#include "engine/ui/ui_rect.h"

namespace mirelo {

/// An element with a look. It is drawn in `color` times a tint, which fades and buttons change.
class UiGraphic : public UiElement {
public:
    /// Fades the tint, over game time unless `realTime`; at once for no time.
    void CrossFade(Color to, float seconds, bool realTime = false);
    void CrossFadeAlpha(float to, float seconds, bool realTime = false);
    Color Tint() const;

    Color color = kWhite;

private:
    float Now() const;

    Color fadeFrom = kWhite;
    Color fadeTo = kWhite;
    float fadeStart = 0;
    float fadeSeconds = 0;
    bool fadesInRealTime = false;
};

}  // namespace mirelo
