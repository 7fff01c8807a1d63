#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

/// A picture in memory: 8-bit RGBA with straight alpha, rows from the bottom up.
struct Image {
    Image() = default;
    Image(int width, int height, Color fill = kClear);

    /// Coordinates are clamped to the picture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Filtered; `uv` is 0..1 and clamped.
    Color Sample(Vec2 uv) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The baked picture "images/NAME.png", read once. Throws when it is missing.
std::shared_ptr<const Image> LoadImage(std::string_view name);
std::optional<Image> DecodePng(std::string_view bytes);
std::string EncodePng(const Image& image);

}  // namespace mirelo
