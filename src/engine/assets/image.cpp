/*
 * Converts pictures between PNG bytes and bottom-up RGBA memory, and reads, writes and blends
 * their pixels. Loading goes from the cache through the baked file to stb_image, whose rows are
 * then turned over. Encoding predicts each byte from its neighbours, compresses the differences
 * with zlib and wraps them in PNG chunks. Both ways reverse the row order, so a picture that is
 * decoded and encoded again stays upright.
 */
#include "engine/assets/image.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/asset_cache.h"

namespace mirelo {
namespace {

constexpr int kChannels = 4;
constexpr std::uint8_t kPaethFilter = 4;
constexpr std::uint8_t kBitsPerChannel = 8;
constexpr std::uint8_t kRgbaColourType = 6;
constexpr int kQuickestCompression = 1;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

/// Files keep their top row first.
std::vector<std::uint8_t> UpsideDown(const std::uint8_t* rgba, int width, int height) {
    std::vector<std::uint8_t> flipped;
    const size_t row = size_t(width) * kChannels;
    flipped.reserve(row * height);
    for (int y = height; y > 0; --y) flipped.insert(flipped.end(), rgba + (y - 1) * row, rgba + y * row);
    return flipped;
}

// Widens y before the multiplication, so large pictures do not overflow an int. The picture must
// not be empty, since the clamp would then have an upper limit of -1; Pixel and SetPixel check
// that first.
size_t OffsetOf(const Image& image, int x, int y) {
    return (size_t(std::clamp(y, 0, image.height - 1)) * image.width + std::clamp(x, 0, image.width - 1)) * kChannels;
}

/// Paeth's guess at a byte from the ones to its left, above, and above to the left.
int PaethGuess(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    // Ties go to left, then up, as PNG lays down; a decoder repeats the choice, so another order
    // would garble the picture. With left 10, up 20 and upLeft 12 the estimate is 18, and up wins
    // at a distance of 2.
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// The rows top first, each led by its filter and holding what Paeth's guess missed by: the flat colours of the game's
/// pictures become long runs of zeros.
std::vector<std::uint8_t> PaethFilteredRows(const Image& image) {
    const size_t row = size_t(image.width) * kChannels;
    std::vector<std::uint8_t> filtered((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* out = &filtered[y * (row + 1)];
        *out++ = kPaethFilter;
        const std::uint8_t* here = &image.rgba[(image.height - 1 - y) * row];
        // Rows lie bottom-up in memory, so the row above on screen is the next one in the buffer.
        // The top row has none and counts it as zeros.
        const std::uint8_t* above = y > 0 ? here + row : nullptr;
        for (size_t i = 0; i < row; ++i) {
            const int left = i >= kChannels ? here[i - kChannels] : 0, up = above ? above[i] : 0;
            const int upLeft = above && i >= kChannels ? above[i - kChannels] : 0;
            // Wraps modulo 256, which the decoder undoes by adding: 3 against a guess of 5 is
            // stored as 254.
            out[i] = std::uint8_t(here[i] - PaethGuess(left, up, upLeft));
        }
    }
    return filtered;
}

/// Looking only for runs of one byte, at the quickest level, writes a picture of the game in well under half the time
/// of a general search, and packs its filtered rows tighter too.
std::string Deflated(const std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, kQuickestCompression, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_RLE) != Z_OK)
        throw std::runtime_error("there is no memory to compress a picture");
    // With room for the worst case, one call with Z_FINISH can take all the input and end the
    // stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    // Freed before the status is checked, so the throw does not leak the stream.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("a picture could not be compressed");
    return packed;
}

void AppendBigEndian(std::string& to, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) to += char((number >> shift) & 0xff);
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here.
    const size_t start = file.size();
    file.append(type).append(data);
    AppendBigEndian(file, crc32(0, reinterpret_cast<const Bytef*>(file.data() + start), file.size() - start));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), rgba(size_t(width) * height * kChannels) {
    if (rgba.empty()) return;
    SetPixel(0, 0, fill);
    // Repeats the first pixel's four bytes, so the fill is converted only once.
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
    // Adding a half rounds to the nearest: 0.5 becomes 128, not 127.
    for (int c = 0; c < kChannels; ++c) pixel[c] = static_cast<std::uint8_t>(Clamp01(color.Rgba()[c]) * 255 + 0.5f);
}

Color Image::Sample(Vec2 uv) const {
    // Pixel centres lie at halves: in a picture 4 wide, u = 0.5 gives 1.5, midway between pixels 1
    // and 2. At u = 0 the corner is -1, which Pixel clamps to the edge.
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
    // Asks for four channels whatever the file holds, so the buffer has the layout that UpsideDown
    // expects.
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, kChannels);
    if (!pixels) return std::nullopt;
    image.rgba = UpsideDown(pixels, image.width, image.height);
    stbi_image_free(pixels);
    return image;
}

std::string EncodePng(const Image& image) {
    std::string file(kPngSignature.begin(), kPngSignature.end());
    std::string header;
    AppendBigEndian(header, image.width);
    AppendBigEndian(header, image.height);
    // The standard's one way each to compress and to filter, and no interlacing.
    header += {char(kBitsPerChannel), char(kRgbaColourType), 0, 0, 0};
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", Deflated(PaethFilteredRows(image)));
    AppendChunk(file, "IEND", {});
    return file;
}

}  // namespace mirelo
