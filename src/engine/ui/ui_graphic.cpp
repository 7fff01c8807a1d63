/*
 * Works out the tint whenever it is asked for, from two colours and a start time, so a fade needs
 * no step per frame.
 */
#include "engine/ui/ui_graphic.h"

namespace mirelo {

float UiGraphic::Now() const {
    return fadesInRealTime ? Time::RealNow() : Time::Now();
}

void UiGraphic::CrossFade(Color to, float seconds, bool realTime) {
    fadeFrom = Tint();
    fadeTo = to;
    fadeSeconds = seconds;
    fadesInRealTime = realTime;
    // Read after `fadesInRealTime` is set, which picks the clock.
    fadeStart = Now();
}

void UiGraphic::CrossFadeAlpha(float to, float seconds, bool realTime) {
    CrossFade(Tint().WithAlpha(to), seconds, realTime);
}

Color UiGraphic::Tint() const {
    return fadeSeconds > 0 ? Lerp(fadeFrom, fadeTo, (Now() - fadeStart) / fadeSeconds) : fadeTo;
}

}  // namespace mirelo
