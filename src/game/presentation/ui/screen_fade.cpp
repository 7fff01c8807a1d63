/*
 * Darkens and clears the screen through a veil whose alpha is the darkness, in one routine: ramp
 * up, callback, hold, ramp down. A flag stays set for the whole run, so a second request does not
 * start another fade.
 */
#include "game/presentation/ui/screen_fade.h"

#include "engine/ui/canvas.h"

namespace mirelo {

void ScreenFade::OnCreate() {
    SetDarkness(0);
}

void ScreenFade::FadeThrough(std::function<void()> inTheDark) {
    // What was to be done in the dark is never lost.
    if (fading) return inTheDark ? inTheDark() : void();
    fading = true;
    StartRoutine(Fade(std::move(inTheDark)));
}

float ScreenFade::Darkness() const {
    return veil && veil->Owner().ActiveSelf() ? veil->alpha : 0;
}

Routine ScreenFade::Fade(std::function<void()> inTheDark) {
    co_await Ramp(0, 1, outSeconds);
    if (inTheDark) inTheDark();
    co_await Seconds(darkSeconds);
    co_await Ramp(1, 0, inSeconds);
    fading = false;
}

Routine ScreenFade::Ramp(float from, float to, float seconds) {
    for (float time = 0; time < seconds; time += Time::Delta()) {
        SetDarkness(Lerp(from, to, SmoothStep(0, 1, time / seconds)));
        co_await NextFrame();
    }
    // The loop ends before the last value, so this lands on it exactly; with zero seconds it is
    // the only step.
    SetDarkness(to);
}

void ScreenFade::SetDarkness(float darkness) {
    if (!veil) return;
    veil->alpha = darkness;
    veil->Owner().SetActive(darkness > 0);
}

}  // namespace mirelo
