#include "game/cooking/stations/bake_display.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/ui_painter.h"

namespace mirelo {
namespace {

constexpr float kFullGlowPastBaked = 0.25f;  // of a bake's worth: from there on a slice glows at its brightest
constexpr float kGlowBeatsPerSecond = 2.5f;
constexpr float kDimmestGlow = 0.45f;  // of the brightest, between beats

}  // namespace

Color BakeDisplay::ColorOf(float amount) const {
    return amount <= 1 ? Lerp(raw, baked, amount) : Lerp(baked, burnt, amount - 1);
}

Color BakeDisplay::ShownColorOf(float amount) const {
    const float glow = Clamp01((amount - 1) / kFullGlowPastBaked);
    if (glow <= 0) return ColorOf(amount);
    const float beat = 0.5f + 0.5f * std::sin(Time::Now() * kGlowBeatsPerSecond * 2 * kPi);
    return Lerp(ColorOf(amount), ember, glow * Lerp(kDimmestGlow, 1.0f, beat));
}

void BakeDisplay::Paint(UiPainter& painter) {
    const Vec2 size = Box().Size();
    // Each slice covers the rest of the strip, so that no seams show between them.
    for (std::size_t index = 0; index < progress.size(); ++index) {
        const float left = size.x * index / progress.size();
        painter.RoundedBox({{left, 0}, {size.x - left, size.y}}, 0, ShownColorOf(progress[index]));
    }
}

}  // namespace mirelo
