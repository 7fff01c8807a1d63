#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/assets/mesh.h"
#include "engine/render/texture.h"

namespace mirelo {

class GpuBuffer {
public:
    GpuBuffer() = default;
    ~GpuBuffer() { glDeleteBuffers(1, &id); }
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;

    template <class T>
    void Upload(const std::vector<T>& values, GLenum usage = GL_STATIC_DRAW) {
        Upload(std::as_bytes(std::span(values)), usage);
    }

    GLuint id = 0;
    bool filled = false;

private:
    void Upload(std::span<const std::byte> bytes, GLenum usage);
};

struct GpuMesh {
    void Update(const Mesh& mesh, std::uint32_t newRevision);
    /// Makes `roughIndices`, once: fewer triangles over the same vertices, with nearly the same silhouette.
    void Roughen(const Mesh& mesh);

    GpuBuffer roughIndices;
    int roughIndexCount = 0;

    GpuBuffer positions, normals, colors, uvs, indices;
    std::uint32_t revision = 0;
};

class GpuTexture {
public:
    GpuTexture() { glGenTextures(1, &id); }
    ~GpuTexture() { glDeleteTextures(1, &id); }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Binds it to the active unit, and brings it up to date.
    void Bind(const Texture& texture);

    GLuint id = 0;
    bool mipmapsStale = true;

private:
    void Upload(const Texture& texture);
    /// Fills the smaller levels from the texture's own pixels, if it has them in bytes.
    bool UploadMipmaps(const Texture& texture);
    void SetSampling(const Texture& texture);

    std::optional<std::pair<Vec2i, TextureFormat>> storage;
    int levels = 1;
    std::optional<std::pair<TextureFilter, TextureWrap>> sampling;
    std::uint32_t revision = 0;
};

/// The graphics card's twins of shared things. A twin goes when its original has gone.
template <class Original, class Twin>
class Twins {
public:
    Twin& Of(const std::shared_ptr<const Original>& original) {
        auto found = entries.find(original.get());
        if (found != entries.end() && !found->second.original.expired()) return found->second.twin;
        entries.erase(original.get());
        Entry& entry = entries[original.get()];
        entry.original = original;
        return entry.twin;
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        Twin twin;
    };

    std::unordered_map<const Original*, Entry> entries;
};

}  // namespace mirelo
