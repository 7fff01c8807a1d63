#pragma once

#include <map>
#include <span>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/graphics.h"

namespace mirelo {

/// Where drawing goes: textures, or with none of them the screen.
struct Surface {
    std::vector<TexturePtr> colors;
    TexturePtr depth;
    Rect area;  // pixels

    static Surface Of(TexturePtr color, TexturePtr depth = {}) {
        const Vec2 size = (color ? color : depth)->Size();
        return {color ? std::vector{color} : std::vector<TexturePtr>{}, std::move(depth), {{0, 0}, size}};
    }
};

/// Turns targets, materials and meshes into GL calls.
class Device {
public:
    static constexpr int kShadowPass = -2;

    Device(const Properties& globals, DrawStats& stats);
    ~Device();

    void Bind(const Surface& surface);
    /// A second and third colour target are cleared to what the sky writes.
    void Clear(std::optional<Color> color, bool depth);
    /// The items differ only in their matrices and instance values.
    void Draw(std::span<const DrawItem> items, int pass = 0);
    /// Their depth alone, laid for a group of depth-first things before any of them is drawn.
    void LayDepth(std::span<const DrawItem> items);
    /// Between textures of one size and format.
    void Copy(const TexturePtr& source, const TexturePtr& destination);
    void Dispatch(const Material& material, const TexturePtr& destination, Vec2i groups);
    std::vector<float> Gather(const Material& material, Vec2i groups, std::size_t capacity);
    /// The bound surface's first colours.
    Image Read();
    /// Frees what is no longer used, and logs any GL error.
    void Tidy();
    /// Names a program: its shader, its pass and the bits of the variants it is compiled with.
    using VariantKey = std::tuple<const Shader*, int, std::uint32_t>;
    /// The variant that an item with this material and these values is drawn with, without compiling it.
    VariantKey VariantOf(const Material& material, const Properties* own, int pass) const;
    /// That variant, compiled on first use.
    const Program& ProgramFor(const Material& material, const Properties* own, int pass);

    /// Values that hold for one camera's picture.
    Properties view;
    /// While set, blending leaves in alpha how much of the opaque picture still shows.
    bool alphaIsUncovered = false;
    /// While set, a draw touches one pixel and a kernel runs one group: a picture drawn only so that the driver
    /// readies its programs and states costs next to nothing in software.
    bool rehearsing = false;

private:
    /// Brings the vertex array to the state it stays in once drawing has changed it a few times.
    void SettleVertexArray();
    const PropertyValue* Find(PropertyId name, const Material& material, const Properties* own) const;
    bool UseProgram(const Material& material, const Properties* own, int pass);
    /// Readies the program, state and vertices of the items; gives the number of indices, nought if none is drawn.
    int Prepare(std::span<const DrawItem> items, int pass);
    void SetState(const DrawItem& item, int pass);
    void SetScissor(const Rect& area);
    /// Gives the number of indices.
    int SetVertices(const DrawItem& item);
    void SetInstances(std::span<const DrawItem> items);
    /// The depth alone of what is bound, for a blended thing whose far surfaces stay hidden behind its near ones.
    void DrawDepth(int indexCount, int instanceCount);
    GpuTexture& Ready(const TexturePtr& texture);

    const Properties& globals;
    DrawStats& stats;
    Twins<Texture, GpuTexture> textures;
    Twins<Mesh, GpuMesh> meshes;
    Twins<std::vector<Vec4>, GpuBuffer> records;
    std::map<VariantKey, Program> programs;
    GpuBuffer instances;
    TexturePtr white;
    Surface bound;
    GLuint vertexArray = 0;
    GLuint framebuffers[2] = {};  // to draw into, to copy from
};

}  // namespace mirelo
