#include "game/creator/face/feature_ink.h"

#include <algorithm>
#include <cmath>

namespace mirelo {
namespace {

// Below this a thin line blurs into the face once it is a few pixels wide.
constexpr float kLeastFeatureContrast = 2.0f;
// Aimed a little above, so that the line still stands out once baked into bytes.
constexpr float kAimedContrast = kLeastFeatureContrast + 0.06f;
// A lash a pixel wide, on an eye a few pixels tall, is lightened no further than this: it still shows plainly there.
constexpr float kFaintContrast = 3;
// The darkest a line goes: a warm near-black, so brown brows stay brown-ish.
constexpr Color kDeepestInk = Color::Hex(0x140a0e);
// The line on the darkest skins: a warm rosy light, like the light catching a brow.
constexpr Color kLightInk = Color::Hex(0xf2c2b0);
// A line whose brightest channel is darker than this has no hue to lift.
constexpr float kLeastChannel = 0.02f;
// Mixes are searched in this many halvings, finer than a byte.
constexpr int kSearchSteps = 10;

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Lightness(Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

/// The shares, from 0 to 1, either side of where `turned(share)` becomes true, found in halvings; 1 if it never does.
struct Turn {
    float before, after;
};

template <class Turned>
Turn WhereItTurns(const Turned& turned) {
    Turn turn{0, 1};
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (turn.before + turn.after) / 2;
        (turned(middle) ? turn.after : turn.before) = middle;
    }
    return turn;
}

/// The least mix from `ink` towards `toward` that stands out enough from `skin`, or all of it.
Color LeastMixThatStandsOut(Color skin, Color ink, Color toward) {
    if (LightnessContrast(skin, toward) < kAimedContrast) return toward;
    const auto standsOut = [&](float share) {
        return LightnessContrast(skin, Lerp(ink, toward, share)) >= kAimedContrast;
    };
    return Lerp(ink, toward, WhereItTurns(standsOut).after);
}

/// `ink` with its channels lifted by `share` of the way to `1 / most` times themselves, none past 1.
Color Lifted(Color ink, float most, float share) {
    const float scale = 1 + (1 / most - 1) * share;
    return {std::min(ink.r * scale, 1.0f), std::min(ink.g * scale, 1.0f), std::min(ink.b * scale, 1.0f), ink.a};
}

}  // namespace

float LightnessContrast(Color a, Color b) {
    const float first = Lightness(a) + 0.05f, second = Lightness(b) + 0.05f;
    return std::max(first, second) / std::min(first, second);
}

Color FeatureInkOn(Color skin, Color ink) {
    if (LightnessContrast(skin, ink) >= kAimedContrast) return ink;
    const Color toward = LightnessContrast(skin, kDeepestInk) >= kAimedContrast ? kDeepestInk : kLightInk;
    return LeastMixThatStandsOut(skin, ink, toward).WithAlpha(ink.a);
}

Color FaintestInkOn(Color skin, Color ink) {
    const Color deep = FeatureInkOn(skin, ink);
    if (Lightness(deep) > Lightness(skin) || LightnessContrast(skin, deep) <= kFaintContrast) return deep;
    // Lifted as far as white would go, its hue kept; a line of no colour at all has none to lift.
    const float most = std::max({deep.r, deep.g, deep.b});
    if (most < kLeastChannel) return deep;
    const auto tooFaint = [&](float share) {
        return LightnessContrast(skin, Lifted(deep, most, share)) < kFaintContrast;
    };
    return Lifted(deep, most, WhereItTurns(tooFaint).before);
}

}  // namespace mirelo
