#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"

namespace mirelo {

enum class TextureFormat { Rgba8, R8, Rgb10A2, RgbaHalf, RFloat, Rg16Int, Depth };
enum class TextureFilter { Point, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

const char* FormatName(TextureFormat format);

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for drawing with, or into. It reaches the graphics card when it is first used. Rows run from the bottom
/// up.
class Texture {
public:
    static TexturePtr FromImage(const Image& image, TextureFilter filter = TextureFilter::Linear);
    /// A baked image, mipmapped and shared by all who ask for it. Throws when it is missing.
    static TexturePtr Load(std::string_view imageName);
    /// Cleared to zero: a render target, or a texture to fill with `SetPixels`.
    static TexturePtr Blank(Vec2i size, TextureFormat format = TextureFormat::Rgba8, std::string name = {});
    static TexturePtr FromFloats(Vec2i size, std::span<const float> values);

    Vec2i Size() const { return size; }
    TextureFormat Format() const { return format; }

    /// Replaces the whole picture; the size may change.
    void SetImage(const Image& image);
    /// The same for any format, with tightly packed rows.
    void SetPixels(Vec2i newSize, std::span<const std::uint8_t> bytes);
    /// What was last set; what is drawn into the texture is had from `Graphics::Read`.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::uint32_t Revision() const { return revision; }

    std::string name;
    TextureFilter filter = TextureFilter::Linear;  // formats that cannot be filtered ignore it
    TextureWrap wrap = TextureWrap::Clamp;

private:
    Vec2i size;
    TextureFormat format = TextureFormat::Rgba8;
    std::vector<std::uint8_t> pixels;
    std::uint32_t revision = 0;
};

}  // namespace mirelo
