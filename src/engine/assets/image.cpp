#include "engine/assets/image.h"

#include <stb_image_write.h>

#include <algorithm>

namespace mirelo {

Image::Image(int width, int height, Color fill) : width(width), height(height), rgba(size_t(width) * height * 4) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
}

Color Image::Pixel(int x, int y) const {
    const auto* texel = &rgba[(size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * 4];
    return {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    auto* texel = &rgba[(size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * 4];
    for (int channel = 0; channel < 4; ++channel) texel[channel] = RoundToInt(Clamp01(color.Rgba()[channel]) * 255);
}

Color Image::Sample(Vec2 uv) const {
    const Vec2 place = uv * Vec2(width, height) - 0.5f;
    const int x = FloorToInt(place.x), y = FloorToInt(place.y);
    const auto row = [&](int at) { return Lerp(Pixel(x, at), Pixel(x + 1, at), place.x - x); };
    return Lerp(row(y), row(y + 1), place.y - y);
}

std::string EncodePng(const Image& image) {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    const int stride = image.width * 4;
    if (image.height > 0)
        stbi_write_png_to_func(append, &bytes, image.width, image.height, 4,
                               &image.rgba[size_t(image.height - 1) * stride], -stride);
    return bytes;
}

}  // namespace mirelo
