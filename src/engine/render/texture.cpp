/*
 * Makes textures from images, floats or nothing, holding their pixels in ordinary memory. The ways
 * of filling one meet in SetPixels, which also counts the revision.
 */
#include "engine/render/texture.h"

#include "engine/render/graphics.h"

namespace mirelo {

const char* FormatName(TextureFormat format) {
    // Indexed by the enumeration's value, so the order must stay that of TextureFormat.
    constexpr const char* kNames[] = {"Rgba8", "R8", "Rgb10A2", "RgbaHalf", "RFloat", "Rg16Int", "Depth"};
    return kNames[static_cast<int>(format)];
}

TexturePtr Texture::FromImage(const Image& image, TextureFilter filter) {
    auto texture = std::make_shared<Texture>();
    texture->filter = filter;
    texture->SetImage(image);
    return texture;
}

TexturePtr Texture::Load(std::string_view imageName) {
    // The function captures only a view of the name, so it has to run while the caller's string is
    // alive.
    return Use<Graphics>().SharedTexture("image " + std::string(imageName), [imageName] {
        TexturePtr texture = FromImage(*LoadImage(imageName), TextureFilter::Mipmapped);
        texture->name = imageName;
        return texture;
    });
}

TexturePtr Texture::Blank(Vec2i size, TextureFormat format, std::string name) {
    auto texture = std::make_shared<Texture>();
    // No side is ever below one: 0 by 5 becomes 1 by 5.
    texture->size = glm::max(size, 1);
    texture->format = format;
    texture->name = std::move(name);
    return texture;
}

TexturePtr Texture::FromFloats(Vec2i size, std::span<const float> values) {
    TexturePtr texture = Blank(size, TextureFormat::RFloat);
    texture->filter = TextureFilter::Point;
    texture->SetPixels(size, {reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()});
    return texture;
}

void Texture::SetImage(const Image& image) {
    format = TextureFormat::Rgba8;
    SetPixels({image.width, image.height}, image.rgba);
}

// The caller must make the bytes fit size and format: 4 by 2 in RFloat takes 32.
void Texture::SetPixels(Vec2i newSize, std::span<const std::uint8_t> bytes) {
    size = glm::max(newSize, 1);
    pixels.assign(bytes.begin(), bytes.end());
    ++revision;
}

}  // namespace mirelo
