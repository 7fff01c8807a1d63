/*
 * Turns one 64-bit state into numbers, directions and points; all draws go through Next, so
 * results depend on the seed and the order of calls.
 */
#include "engine/math/random.h"

#include <cmath>

namespace mirelo {

std::uint32_t Random::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int Random::Range(int low, int top) {
    // An empty range draws nothing and leaves the stream where it was.
    if (top <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - low);
    // Multiplying and shifting scales 32 bits to the span: half their range with a span of 6 gives
    // 3.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the square root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnSphere() {
    // Even heights cover a sphere's area evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace mirelo
