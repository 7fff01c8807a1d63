/*
 * Packs the coverage of letters and quarter discs into one page, shelf by shelf, and finds them
 * again by key. A miss draws the shape into `pixels` and marks the page changed; `Flush` uploads
 * it later. A full page is replaced and its entries forgotten, so `Page` must be read after asking
 * for an entry and before asking for the next. Pictures have textures of their own, cached by
 * image or name.
 */
#include "engine/ui/ui_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace mirelo {
namespace {

constexpr Vec2i kPageSize{2048, 1024};
constexpr int kGap = 2;  // pixels between entries
constexpr char32_t kCornerCode = 0;

// Pixel 0 lies just before the disc's centre and pixel x has its middle at x - 0.5, so `depth` is
// how far inside the edge that middle is. With radius 8 and no blur, pixel 8 of the first row has
// depth 0.5 and is full; pixel 9 has -0.5 and is empty.
Coverage QuarterDisc(int radius, int blur, int border) {
    const int side = radius + blur + 2;
    Coverage disc{Vec2i(side), Vec2i(-1), {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float depth = radius - Length(glm::max(Vec2(x, y) - 0.5f, Vec2(0)));
            float cover = blur > 0 ? SmoothStep(0, 1, 0.5f + depth / (2 * blur)) : Clamp01(depth + 0.5f);
            if (radius == 1 && blur == 0 && x <= 1 && y <= 1)
                cover = 1;  // a square corner, whose pixel also fills the box
            // Empties what lies deeper than the border: for a border of 2, depth 1.5 stays full
            // and 2.5 is gone.
            if (border > 0) cover *= Clamp01(border - depth + 0.5f);
            disc.pixels.push_back(static_cast<std::uint8_t>(RoundToInt(cover * 255)));
        }
    }
    return disc;
}

}  // namespace

UiAtlas::Entry UiAtlas::Glyph(char32_t code, bool bold, Typeface typeface, int pixelSize, float outline) {
    // Outlines differ by quarter pixels: 1.0 and 1.1 both give 4 and share whichever shape was
    // drawn first.
    const Key key{code, pixelSize, static_cast<int>(typeface) * 2 + bold, RoundToInt(outline * 4)};
    const auto found = entries.find(key);
    return found != entries.end() ? found->second
                                  : Insert(key, Use<Fonts>().Render(code, bold, typeface, pixelSize, outline));
}

UiAtlas::Entry UiAtlas::Corner(int radius, int blur, int border) {
    const Key key{kCornerCode, radius, blur, border};
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : Insert(key, QuarterDisc(radius, blur, border));
}

UiAtlas::Entry UiAtlas::Insert(Key key, const Coverage& coverage) {
    const Vec2i room = coverage.size + kGap;
    if (room.x + kGap > kPageSize.x || room.y + kGap > kPageSize.y) return {};
    if (cursor.x + room.x > kPageSize.x) cursor = {kGap, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + room.y > kPageSize.y) StartPage();
    for (int y = 0; y < coverage.size.y; ++y) {
        std::copy_n(coverage.pixels.begin() + y * coverage.size.x, coverage.size.x,
                    pixels.begin() + (cursor.y + y) * kPageSize.x + cursor.x);
    }
    const Entry entry{{Vec2(cursor) / Vec2(kPageSize), Vec2(coverage.size) / Vec2(kPageSize)},
                      {coverage.bearing, coverage.size}};
    cursor.x += room.x;
    shelfHeight = std::max(shelfHeight, room.y);
    changed = true;
    return entries[key] = entry;
}

void UiAtlas::StartPage() {
    // Batches already made keep the full page alive until they are drawn.
    Flush();
    // The upload comes before this, as the pixels are wiped next. On the first call nothing is
    // marked changed, so the null page is not touched.
    page = Texture::Blank(kPageSize, TextureFormat::R8, "Interface Atlas");
    pixels.assign(kPageSize.x * kPageSize.y, 0);
    entries.clear();
    cursor = Vec2i(kGap);
    shelfHeight = 0;
}

void UiAtlas::Flush() {
    if (std::exchange(changed, false)) page->SetPixels(kPageSize, pixels);
    std::erase_if(made, [](const auto& entry) { return entry.first.expired(); });
}

TexturePtr UiAtlas::TextureOf(const Sprite& sprite) {
    if (sprite.texture) return sprite.texture;
    if (sprite.image) {
        TexturePtr& texture = made[sprite.image];
        if (!texture) texture = Texture::FromImage(*sprite.image, TextureFilter::Mipmapped);
        return texture;
    }
    // The null texture goes in before loading, so a picture that fails is logged once and stays
    // null.
    const auto [entry, isNew] = named.try_emplace(sprite.name);
    try {
        if (isNew) entry->second = Texture::Load(sprite.name);
    } catch (const std::exception& error) {
        LogError("interface picture \"{}\": {}", sprite.name, error.what());
    }
    return entry->second;
}

}  // namespace mirelo
