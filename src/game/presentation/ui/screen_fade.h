#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class CanvasGroup;

/// Fades the screen to dark and up again, with something done while it is dark, such as the night passing in bed.
class ScreenFade : public Component {
public:
    /// Shown while the fade runs; its alpha is the darkness.
    Ref<CanvasGroup> veil;
    float outSeconds = 1;      ///< to dark
    float darkSeconds = 0.5f;  ///< held dark after `inTheDark`
    float inSeconds = 1.2f;    ///< back up

    /// Fades out, calls `inTheDark` once nothing shows, and fades up. While a fade is under way, `inTheDark` is
    /// called at once.
    void FadeThrough(std::function<void()> inTheDark);
    bool Fading() const { return fading; }
    /// 0 clear to 1 dark.
    float Darkness() const;

    void OnCreate() override;

private:
    Routine Fade(std::function<void()> inTheDark);
    Routine Ramp(float from, float to, float seconds);
    void SetDarkness(float darkness);

    bool fading = false;
};

}  // namespace mirelo
