/*
 * Copies meshes and textures to the graphics card and sends them again when their revision number
 * changes. A mesh can also get a simplified index list, which is made on request and shares the
 * full mesh's vertices. Binding a texture is what refreshes it: pixels first, then sampling, then
 * mipmaps, because new storage loses its sampling state and new pixels make the smaller levels
 * stale.
 */
#include "engine/render/gl/resources.h"

#include <meshoptimizer.h>

#include <bit>

namespace mirelo {
namespace {

constexpr float kRoughShare = 0.012f;  // of a mesh's size, that its surface may be off by
constexpr float kMostRoughMetres = 0.015f;

struct GlFormat {
    GLenum stored, channels, type;
    std::size_t pixelBytes;
    // Where false, the texture is read with nearest sampling whatever filter it asks for.
    bool filters;
};

GlFormat Describe(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1, true};
        case TextureFormat::Rgb10A2: return {GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV, 4, true};
        case TextureFormat::RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8, true};
        case TextureFormat::RFloat: return {GL_R32F, GL_RED, GL_FLOAT, 4, false};
        case TextureFormat::Rg16Int: return {GL_RG16I, GL_RG_INTEGER, GL_SHORT, 4, false};
        case TextureFormat::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4, true};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, true};
    }
}

/// The next level of a mipmap, each texel the mean of the four below it; an odd last row or column is left out, as
/// the card would leave it.
std::vector<std::uint8_t> HalveTexels(const std::vector<std::uint8_t>& texels, Vec2i size, int channels) {
    const Vec2i half = glm::max(size / 2, 1);
    std::vector<std::uint8_t> halved(std::size_t(half.x) * half.y * channels);
    const auto texel = [&](int x, int y, int channel) {
        // The clamp acts only when a side is already 1: the second row or column is then the first
        // again.
        return texels[(std::size_t(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) * channels + channel];
    };
    for (int y = 0; y < half.y; ++y)
        for (int x = 0; x < half.x; ++x)
            for (int channel = 0; channel < channels; ++channel) {
                const int sum = texel(2 * x, 2 * y, channel) + texel(2 * x + 1, 2 * y, channel) +
                                texel(2 * x, 2 * y + 1, channel) + texel(2 * x + 1, 2 * y + 1, channel);
                // Adding 2 rounds to the nearest: a sum of 7 gives 9 / 4 = 2, not 1.
                halved[(std::size_t(y) * half.x + x) * channels + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return halved;
}

}  // namespace

// Empty input leaves an earlier buffer and its contents in place, so whether there is data to draw
// is told by `filled`, not by `id`.
void GpuBuffer::Upload(std::span<const std::byte> bytes, GLenum usage) {
    filled = !bytes.empty();
    if (!filled) return;
    if (!id) glGenBuffers(1, &id);
    // Indices pass through this target too: binding them as an element array would change the
    // vertex array in use.
    glBindBuffer(GL_ARRAY_BUFFER, id);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), usage);
}

void GpuMesh::Update(const Mesh& mesh, std::uint32_t newRevision) {
    // Revision 0 is also the starting value, so filled positions are what show that a first upload
    // took place.
    if (positions.filled && revision == newRevision) return;
    revision = newRevision;
    // Revision 0 is treated as a mesh that stays as it is, any other as one that changes often.
    const GLenum usage = revision ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    positions.Upload(mesh.positions, usage);
    normals.Upload(mesh.normals, usage);
    colors.Upload(mesh.colors, usage);
    uvs.Upload(mesh.uvs, usage);
    indices.Upload(mesh.indices, usage);
}

// The mesh needs at least one position, as the first is read at once.
void GpuMesh::Roughen(const Mesh& mesh) {
    if (roughIndices.filled) return;
    const float* points = &mesh.positions[0].x;
    const std::size_t pointCount = mesh.positions.size();
    // Seams of colour and creases mean nothing to a shadow, and would keep every triangle along them.
    std::vector<unsigned> welded(mesh.indices.size()), rough(mesh.indices.size());
    // Compares positions alone and points each index at one vertex for each place, so the result
    // still fits the mesh's own position buffer.
    meshopt_generateShadowIndexBuffer(welded.data(), mesh.indices.data(), welded.size(), points, pointCount,
                                      sizeof(Vec3), sizeof(Vec3));
    // The simplifier takes its error as a share of the mesh's extent. An extent of 1 gives 0.012,
    // and one of 3 gives 0.015 / 3 = 0.005; the limit in metres takes over above 1.25.
    const float error =
        std::min(kRoughShare, kMostRoughMetres / meshopt_simplifyScale(points, pointCount, sizeof(Vec3)));
    // With a target of 0 indices, only the error limit stops the simplifying.
    rough.resize(meshopt_simplify(rough.data(), welded.data(), welded.size(), points, pointCount, sizeof(Vec3), 0,
                                  error, 0, nullptr));
    // A small mesh may be simplified away entirely, and would then cast no shadow.
    if (rough.empty()) rough = welded;
    roughIndices.Upload(rough);
    roughIndexCount = rough.size();
}

void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, id);
    if (!storage || revision != texture.Revision()) Upload(texture);
    if (sampling != std::pair(texture.filter, texture.wrap)) SetSampling(texture);
    // The flag is cleared only under a mipmapped filter, so otherwise the levels stay marked as
    // stale.
    if (texture.filter == TextureFilter::Mipmapped && std::exchange(mipmapsStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::Upload(const Texture& texture) {
    const GlFormat format = Describe(texture.Format());
    const Vec2i size = texture.Size();
    if (storage != std::pair(size, texture.Format())) {
        // Storage is fixed once made, so another size needs another texture.
        glDeleteTextures(1, &id);
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        const auto longest = static_cast<unsigned>(std::max(size.x, size.y));
        // One level for each halving down to 1: a longest side of 300 has a bit width of 9, for
        // 300, 150, 75, 37, 18, 9, 4, 2 and 1.
        levels = texture.filter == TextureFilter::Mipmapped ? std::bit_width(longest) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, format.stored, size.x, size.y);
        storage = {size, texture.Format()};
        // The new texture has GL's default sampling, so `Bind` must set it again.
        sampling.reset();
    }
    const std::size_t bytes = format.pixelBytes * size.x * size.y;
    // Too few pixels for the size means the whole texture is cleared, as fresh storage has
    // undefined contents.
    const std::vector<std::uint8_t> zeros(texture.Pixels().size() < bytes ? bytes : 0);
    // Rows are packed tightly. Under the default alignment of 4, a one-byte format 3 texels wide
    // would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format.channels, format.type,
                    (zeros.empty() ? texture.Pixels() : zeros).data());
    revision = texture.Revision();
    // When this returns false, `Bind` has GL make the levels instead.
    mipmapsStale = !UploadMipmaps(texture);
}

bool GpuTexture::UploadMipmaps(const Texture& texture) {
    // The software driver makes mipmaps by drawing, which waits for every picture under way; from the pixels it takes
    // a few milliseconds.
    const GlFormat format = Describe(texture.Format());
    Vec2i size = texture.Size();
    const bool hasBytes =
        format.type == GL_UNSIGNED_BYTE && texture.Pixels().size() == format.pixelBytes * size.x * size.y;
    if (levels == 1 || !hasBytes) return false;
    // Formats sent as unsigned bytes have one byte to a channel, so the two counts agree.
    const int channels = static_cast<int>(format.pixelBytes);
    std::vector<std::uint8_t> level = texture.Pixels();
    for (int index = 1; index < levels; ++index) {
        // Each level is made from the one before it, so `size` must still be the larger level's
        // here.
        level = HalveTexels(level, size, channels);
        size = glm::max(size / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.x, size.y, format.channels, format.type, level.data());
    }
    return true;
}

void GpuTexture::SetSampling(const Texture& texture) {
    sampling = {texture.filter, texture.wrap};
    // Linear filtering of a format that does not support it can leave the texture incomplete.
    const bool smooth = texture.filter != TextureFilter::Point && Describe(texture.Format()).filters;
    const GLint near = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth && texture.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Shadow samplers need this to return the result of a depth comparison rather than the depth.
    if (texture.Format() == TextureFormat::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace mirelo
