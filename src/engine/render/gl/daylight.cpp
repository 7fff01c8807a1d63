/*
 * Works out the light of one picture from the height of the sun and writes it as named values for
 * the shaders. The constructor fixes the directions and the share of night, which Publish and
 * PublishLamps then read. PublishLamps adds the lamps nearest to a point ahead of the camera.
 * Apart from these, MakeNoiseTexture builds a tiling texture out of layered noise.
 */
#include "engine/render/gl/daylight.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

namespace mirelo {
namespace {

constexpr Color kDayLight{1, 0.99f, 0.97f};
// Heights of the sun, as the y of the direction to it.
constexpr float kMoonTakesOver = -0.1f;
constexpr float kHandOverSpan = 0.08f;
constexpr float kDuskBegins = 0.12f;
constexpr float kNightBegins = -0.1f;
constexpr float kLowestLight = 0.45f;  // keeps shadows short enough to read

constexpr int kLampCount = 4;
constexpr float kLampFocusMetres = 7;  // ahead of the camera
constexpr float kLampFadeMetres = 3;

/// Smooth noise in 0..1 that repeats after `cells` cells.
float TilingNoise(Vec2 across, int cells) {
    // The remainder makes the last cell meet the first: with 9 cells, 0.95 across gives place
    // 8.55, so the corners are 8 and 9, and 9 wraps to 0.
    const auto corner = [cells](Vec2i at) {
        return Random(cells * 7919 + at.x % cells * 104729 + at.y % cells * 1299709).Value();
    };
    const Vec2 place = across * static_cast<float>(cells);
    const Vec2i low = place;
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
    return Lerp(Lerp(corner(low), corner(low + Vec2i(1, 0)), share.x),
                Lerp(corner(low + Vec2i(0, 1)), corner(low + 1), share.x), share.y);
}

}  // namespace

Daylight::Daylight(const SunLight* sun, const Camera& camera) : sun(sun) {
    toSun = sun ? -sun->Owner().Forward()
                : Normalized(AngleAxis(YawOf(camera.Owner().Forward()), kUp) * Vec3(-0.5f, 0.75f, -0.7f));
    toLight = toSun.y > kMoonTakesOver ? toSun : -toSun;
    // Raising y before normalizing lets the light end up a little lower than the constant: a sun
    // at (0.8, 0, 0.6) becomes (0.8, 0.45, 0.6), whose y is about 0.41 once the length is 1.
    toLight = Normalized(Vec3(toLight.x, std::max(toLight.y, kLowestLight), toLight.z));
    // Runs against the height: 0 at 0.12, a half at 0.01, 1 at -0.1.
    night = InverseLerp(kDuskBegins, kNightBegins, toSun.y);
}

void Daylight::Publish(Properties& values) const {
    values.SetVector("_SunDirection", toSun);
    values.SetVector("_LightDirection", toLight);
    values.SetFloat("_Night", night);
    values.SetFloat("STARS", night);
    // Without a sun there is no palette, so the sky and haze colors keep whatever the values
    // already hold.
    if (!sun) {
        values.SetColor("_LitColor", kDayLight);
        values.SetColor("_ShadeColor", kDayShade);
        return;
    }
    const SkyPalette& palette = sun->palette;
    const float height = toSun.y;
    const Color shade = sun->ambient * palette.shade.Evaluate(height);
    // Light and shade draw together while the sun hands over to the moon, so that the shadows do not jump.
    const float contrast = Clamp01(std::abs(height - kMoonTakesOver) / kHandOverSpan);
    // At a height of -0.06 the contrast is 0.5, so with an intensity of 0.5 the lit color goes a
    // quarter of the way from shade to light. An intensity above 1 adds nothing.
    values.SetColor("_LitColor",
                    Lerp(shade, sun->color * palette.light.Evaluate(height), Clamp01(sun->intensity) * contrast));
    values.SetColor("_ShadeColor", shade);
    values.SetColor("_ZenithColor", palette.zenith.Evaluate(height));
    values.SetColor("_HorizonColor", palette.horizon.Evaluate(height));
    values.SetColor("_HazeColor", palette.haze.Evaluate(height));
    values.SetColor("_CloudColor", palette.cloud.Evaluate(height));
    values.SetVector("_HazeRange", Vec2(sun->hazeStart, 1 / sun->hazeDepth));
}

std::vector<LampReach> Daylight::PublishLamps(Properties& values, std::span<const PointLight* const> lamps,
                                              const Camera& camera) const {
    const Vec3 focus = camera.Owner().LocalToWorld(kForward * kLampFocusMetres);
    std::vector<std::pair<float, const PointLight*>> lit;
    for (const PointLight* lamp : lamps) {
        const Vec3 place = lamp->Owner().Position();
        if ((!lamp->onlyAtNight || night > 0) && camera.Sees(Bounds::Around(place, Vec3(2 * lamp->range))))
            lit.emplace_back(Distance(place, focus), lamp);
    }
    if (lit.empty()) return {};
    // Stable, so lamps that are equally far away keep the caller's order.
    std::ranges::stable_sort(lit, {}, [](const auto& entry) { return entry.first; });

    // A lamp dims as it is about to lose its place to the first one left out.
    const float cutOff = lit.size() > kLampCount ? lit[kLampCount].first : kInfinity;
    Mat4 places(0), colors(0);
    std::vector<LampReach> reaches;
    for (int slot = 0; slot < std::min<int>(lit.size(), kLampCount); ++slot) {
        const auto [distance, lamp] = lit[slot];
        // If the fifth lamp is 11.5 metres away, one at 10 metres shines at half strength and one
        // at 8.5 or nearer in full. With four lamps or fewer, cutOff is infinite and distance dims
        // none.
        const float strength =
            lamp->intensity * (lamp->onlyAtNight ? night : 1) * Clamp01((cutOff - distance) / kLampFadeMetres);
        places[slot] = Vec4(lamp->Owner().Position(), 1 / (lamp->range * lamp->range));
        colors[slot] = lamp->color.Rgba() * strength;
        // A lamp dimmed to nothing keeps its slot but is not reported.
        if (strength > 0) reaches.push_back({lamp->Owner().Position(), lamp->range});
    }
    values.SetFloat("LAMPS", 1);
    values.SetMatrix("_LampPlaces", places);
    values.SetMatrix("_LampColors", colors);
    return reaches;
}

TexturePtr MakeNoiseTexture() {
    // The same for every game that the process plays, and slow to work out.
    static const Image image = [] {
        constexpr int kPixels = 256;
        Image made(kPixels, kPixels);
        for (int y = 0; y < kPixels; ++y) {
            for (int x = 0; x < kPixels; ++x) {
                const Vec2 across = Vec2(x, y) / static_cast<float>(kPixels);
                const auto layered = [across](int cells) {
                    // Mostly the coarse noise, with about a third of a finer one, such as 9 cells
                    // with 19. A count and its double plus one share no factor, so their cell
                    // corners line up only at the tile's edges.
                    return Lerp(TilingNoise(across, cells), TilingNoise(across, cells * 2 + 1), 0.35f);
                };
                made.SetPixel(x, y, {layered(9), layered(13), layered(19), layered(47)});
            }
        }
        return made;
    }();
    TexturePtr texture = Texture::FromImage(image);
    texture->wrap = TextureWrap::Repeat;
    return texture;
}

}  // namespace mirelo
