/*
 * Paints white sprites by formula and wraps them in shared unlit materials. `ParticleMaterial`
 * hands `PaintSprite` over inside a function, which fills an image whose alpha comes from
 * `Opacity`.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/particles/particle_system.h"

namespace mirelo {
namespace {

constexpr int kSpritePixels = 64;
constexpr float kEdgeSharpness = 24;

/// How opaque a sprite is at a point of the square from -1 to 1.
float Opacity(ParticleSprite sprite, Vec2 p) {
    // The edge goes from clear to full over 1/24 of a unit, about 1.3 pixels of the 64, which
    // keeps it smooth.
    const auto inside = [](float depth) { return Clamp01(depth * kEdgeSharpness); };
    const float radius = Length(p), x = std::abs(p.x);
    switch (sprite) {
        case ParticleSprite::Glow: return SmoothStep(1, 0, radius) * SmoothStep(1, 0, radius);
        case ParticleSprite::Sparkle: return inside(1 - std::pow(x, 0.6f) - std::pow(std::abs(p.y), 0.6f));
        case ParticleSprite::Heart:
            return inside(0.78f - Length(Vec2(x * 0.85f, p.y * 1.05f + 0.2f - 0.6f * std::pow(x, 0.7f))));
        case ParticleSprite::Petal: return inside(1.1f - Length(Vec2(x + 0.55f, p.y * 0.95f)));
        // The band reaches 0.1 to either side of 0.87, from 0.77 to 0.97, so its rim matches the
        // dot's.
        case ParticleSprite::Ring: return inside(0.1f - std::abs(radius - 0.87f));
        default: return inside(0.97f - radius);
    }
}

TexturePtr PaintSprite(ParticleSprite sprite) {
    Image image(kSpritePixels, kSpritePixels);
    // Sampled at pixel centres: pixel 0 lies at -0.984 and pixel 63 at 0.984.
    for (int y = 0; y < kSpritePixels; ++y)
        for (int x = 0; x < kSpritePixels; ++x)
            image.SetPixel(x, y,
                           kWhite.WithAlpha(Opacity(sprite, (Vec2(x, y) + 0.5f) * (2.0f / kSpritePixels) - 1.0f)));
    return Texture::FromImage(image, TextureFilter::Mipmapped);
}

}  // namespace

MaterialPtr ParticleMaterial(ParticleSprite sprite, Blend blend) {
    const std::string key = fmt::format("particle {} {}", static_cast<int>(sprite), static_cast<int>(blend));
    return Use<Graphics>().SharedMaterial(key, [=] { return Material::Unlit(kWhite, PaintSprite(sprite), blend); });
}

}  // namespace mirelo
