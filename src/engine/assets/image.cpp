#include "engine/assets/image.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/asset_cache.h"

namespace mirelo {
namespace {

constexpr int kChannels = 4;
constexpr int kPaethFilter = 4;
constexpr int kQuickestCompression = 5;  // stb's least

/// Files keep their top row first.
std::vector<std::uint8_t> UpsideDown(const std::uint8_t* rgba, int width, int height) {
    std::vector<std::uint8_t> flipped;
    const size_t row = size_t(width) * kChannels;
    flipped.reserve(row * height);
    for (int y = height; y > 0; --y) flipped.insert(flipped.end(), rgba + (y - 1) * row, rgba + y * row);
    return flipped;
}

size_t OffsetOf(const Image& image, int x, int y) {
    return (size_t(std::clamp(y, 0, image.height - 1)) * image.width + std::clamp(x, 0, image.width - 1)) * kChannels;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), rgba(size_t(width) * height * kChannels) {
    if (rgba.empty()) return;
    SetPixel(0, 0, fill);
    for (size_t i = kChannels; i < rgba.size(); ++i) rgba[i] = rgba[i % kChannels];
}

Color Image::Pixel(int x, int y) const {
    if (rgba.empty()) return kClear;
    const std::uint8_t* pixel = &rgba[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    if (rgba.empty()) return;
    std::uint8_t* pixel = &rgba[OffsetOf(*this, x, y)];
    for (int c = 0; c < kChannels; ++c) pixel[c] = static_cast<std::uint8_t>(Clamp01(color.Rgba()[c]) * 255 + 0.5f);
}

Color Image::Sample(Vec2 uv) const {
    const Vec2 place = glm::clamp(uv, 0.0f, 1.0f) * Vec2(width, height) - 0.5f;
    const Vec2i corner(glm::floor(place));
    const Vec2 t = place - Vec2(corner);
    const auto along = [&](int y) { return Lerp(Pixel(corner.x, y), Pixel(corner.x + 1, y), t.x); };
    return Lerp(along(corner.y), along(corner.y + 1), t.y);
}

std::shared_ptr<const Image> LoadImage(std::string_view name) {
    static AssetCache<Image> cache;
    return cache.Get(name, [&] {
        auto image = DecodePng(ReadBakedFile(fmt::format("images/{}.png", name)));
        if (!image) throw std::runtime_error(fmt::format("the picture {} is damaged", name));
        return std::move(*image);
    });
}

std::optional<Image> DecodePng(std::string_view bytes) {
    Image image;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, kChannels);
    if (!pixels) return std::nullopt;
    image.rgba = UpsideDown(pixels, image.width, image.height);
    stbi_image_free(pixels);
    return image;
}

std::string EncodePng(const Image& image) {
    // Trying every row filter and searching hard for repeats made writing a picture of the game take as long as
    // drawing it; Paeth's filter alone and a shorter search leave the files much the same size.
    [[maybe_unused]] static const bool quick = [] {
        stbi_write_force_png_filter = kPaethFilter;
        stbi_write_png_compression_level = kQuickestCompression;
        return true;
    }();
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, image.width, image.height, kChannels,
                           UpsideDown(image.rgba.data(), image.width, image.height).data(), 0);
    return bytes;
}

}  // namespace mirelo
