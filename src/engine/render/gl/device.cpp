/*
 * Draws meshes and runs compute shaders through OpenGL, keeping the GL twins of textures, meshes
 * and records along with the compiled programs. Bind chooses the surface; Draw then goes through
 * Prepare, which picks the program, fills its uniforms, sets the state and hooks up vertices and
 * instances. Find looks values up from the item outward to the globals, and the same lookup helps
 * to decide which program variant is built. While rehearsing, programs and state are readied as
 * usual, but scissored areas and dispatched groups shrink to one at most. Tidy ends a round of
 * drawing by letting go of what nobody else holds.
 */
#include "engine/render/gl/device.h"

#include <bit>

#include "engine/core/log.h"

namespace mirelo {
namespace {

// As assets/shaders/include/mesh.glsl numbers them.
enum Attribute { kPosition, kNormal, kColor, kUv, kRestPosition, kModelRows, kInstanceValues = 8, kRecord };

constexpr GLenum kAttachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2,
                                   GL_COLOR_ATTACHMENT3};
// Programs must leave this unit free: Ready binds here, so preparing a target does not displace a
// texture set for a program.
constexpr GLenum kSpareTextureUnit = GL_TEXTURE31;
constexpr float kSkyDepth = 10000;
constexpr PropertyId kTransparent = "TRANSPARENT";
/// Mesa lays a vertex array's attributes out one way for its first few changes and another ever after, so a program
/// first drawn with a new array is translated again for the later layout. More than its first few, to spare.
constexpr int kUnsettledVertexArrayChanges = 8;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Without a filled buffer all vertices get the one constant `otherwise`, so a mesh that lacks
// normals or colors can be drawn with the same program.
void SetAttribute(GLuint attribute, const GpuBuffer* buffer, int floats, Vec4 otherwise = {}) {
    if (!buffer || !buffer->filled) {
        glDisableVertexAttribArray(attribute);
        return glVertexAttrib4fv(attribute, &otherwise.x);
    }
    glEnableVertexAttribArray(attribute);
    glBindBuffer(GL_ARRAY_BUFFER, buffer->id);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// get_if gives null for a null value, so a missing value is off. A vector is on if any part is not
// zero, a texture if its pointer is set, and other kinds by being present.
bool IsOn(const PropertyValue* value) {
    if (const auto* vector = std::get_if<Vec4>(value)) return *vector != Vec4(0);
    if (const auto* texture = std::get_if<TexturePtr>(value)) return *texture != nullptr;
    return value != nullptr;
}

}  // namespace

Device::Device(const Properties& globals, DrawStats& stats)
    : globals(globals), stats(stats), white(Texture::FromImage(Image(1, 1, kWhite))) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenFramebuffers(2, framebuffers);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    // Takes effect in the shadow pass alone, where Prepare switches the offset on. It pushes
    // casters away from the light, which keeps surfaces from shading themselves.
    glPolygonOffset(1.5f, 2);
    SettleVertexArray();
}

Device::~Device() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(2, framebuffers);
}

void Device::SettleVertexArray() {
    // Drawing nothing takes in each change; a warm-up's first looks are then drawn as every later picture draws them.
    instances.Upload(std::vector<Vec4>(kUnsettledVertexArrayChanges), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPosition);
    for (int change = 0; change < kUnsettledVertexArrayChanges; ++change) {
        // The offset moves by one float each time, so that each call is a real change.
        glVertexAttribPointer(kPosition, 4, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(change * sizeof(float)));
        glDrawArrays(GL_POINTS, 0, 0);
    }
    glDisableVertexAttribArray(kPosition);
}

GpuTexture& Device::Ready(const TexturePtr& texture) {
    GpuTexture& twin = textures.Of(texture);
    glActiveTexture(kSpareTextureUnit);
    twin.Bind(*texture);
    return twin;
}

void Device::Bind(const Surface& surface) {
    bound = surface;
    const bool isScreen = surface.colors.empty() && !surface.depth;
    glBindFramebuffer(GL_FRAMEBUFFER, isScreen ? 0 : framebuffers[0]);
    if (!isScreen) {
        for (std::size_t slot = 0; slot < std::size(kAttachments); ++slot) {
            // All four attachment points are set, with 0 for the unused ones, or a texture of the
            // previous surface would stay attached to the shared framebuffer.
            GpuTexture* twin = slot < surface.colors.size() ? &Ready(surface.colors[slot]) : nullptr;
            if (twin) twin->mipmapsStale = true;
            glFramebufferTexture2D(GL_FRAMEBUFFER, kAttachments[slot], GL_TEXTURE_2D, twin ? twin->id : 0, 0);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                               surface.depth ? Ready(surface.depth).id : 0, 0);
        glDrawBuffers(surface.colors.size(), kAttachments);
    }
    const Rect& area = surface.area;
    glViewport(area.min.x, area.min.y, area.size.x, area.size.y);
    view.SetVector("_ScreenSize", Vec4(area.size, 1.0f / area.size));
}

void Device::SetScissor(const Rect& area) {
    // Both corners are rounded, not the size, so that neighbors meet: 10.4 to 20.6 gives start 10
    // and size 11, and an area beginning at 20.6 starts at 21. GL rejects a negative size, hence
    // the lower limit of 0.
    const Vec2i low = glm::round(area.min), size = glm::max(Vec2i(glm::round(area.Max())) - low, 0);
    const Vec2i kept = rehearsing ? glm::min(size, Vec2i(1)) : size;
    glScissor(low.x, low.y, kept.x, kept.y);
}

void Device::Clear(std::optional<Color> color, bool depth) {
    // The scissor test stays on and limits clears too, so the last draw's scissor must be
    // replaced.
    SetScissor(bound.area);
    if (depth) {
        // GL clears depth only while depth writes are on, and the last draw may have turned them
        // off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (!color) return;
    if (!bound.colors.empty() && bound.colors[0]->Format() == TextureFormat::Rg16Int) {
        const glm::ivec4 whole = color->Rgba();
        return glClearBufferiv(GL_COLOR, 0, &whole.x);
    }
    // `color` goes to the first slot alone; the others have fixed values. The screen lists no
    // color textures but still needs slot 0 cleared, hence at least one turn of the loop.
    const Vec4 values[] = {color->Rgba(), {0.5f, 0.5f, 0, 0}, Vec4(kSkyDepth), Vec4(0)};
    for (std::size_t slot = 0; slot < std::max<std::size_t>(bound.colors.size(), 1); ++slot)
        glClearBufferfv(GL_COLOR, slot, &values[slot].x);
}

// The nearest source wins: the item's own values, the material, the view, the globals, then the
// shader's defaults. Null means that none has the name.
const PropertyValue* Device::Find(PropertyId name, const Material& material, const Properties* own) const {
    for (const Properties* source : {own, static_cast<const Properties*>(&material), &view, &globals})
        if (const PropertyValue* value = source ? source->Find(name) : nullptr) return value;
    return material.shader->defaults.Find(name);
}

Device::VariantKey Device::VariantOf(const Material& material, const Properties* own, int pass) const {
    const auto& variants = material.shader->variants;
    // A shadow is the same whether what casts it is faded or not.
    const bool blended = material.state.blend != Blend::Opaque && pass != kShadowPass;
    // Bit n stands for the shader's variant n, so variants 0 and 2 together give 5. There is room
    // for 32.
    std::uint32_t chosen = 0;
    for (std::size_t bit = 0; bit < variants.size(); ++bit) {
        const PropertyId name = variants[bit].first;
        if (name == kTransparent ? blended : IsOn(Find(name, material, own))) chosen |= 1u << bit;
    }
    return {material.shader.get(), pass, chosen};
}

const Program& Device::ProgramFor(const Material& material, const Properties* own, int pass) {
    const VariantKey key = VariantOf(material, own, pass);
    if (const auto found = programs.find(key); found != programs.end()) return found->second;

    const auto& variants = material.shader->variants;
    const std::uint32_t chosen = std::get<2>(key);
    std::string defines = pass == kShadowPass ? "#define SHADOW_PASS\n" : fmt::format("#define PASS {}\n", pass);
    for (std::size_t bit = 0; bit < variants.size(); ++bit)
        if (chosen >> bit & 1) defines += "#define " + variants[bit].second + '\n';
    ++stats.programsCompiled;
    // Stored even if its id is 0, so a program that cannot be used is not built again at the next
    // draw.
    return programs.try_emplace(key, material.shader, defines).first->second;
}

bool Device::UseProgram(const Material& material, const Properties* own, int pass) {
    const Program& program = ProgramFor(material, own, pass);
    if (!program.id) return false;
    glUseProgram(program.id);
    for (const Program::Uniform& uniform : program.uniforms) {
        const PropertyValue* value = Find(uniform.name, material, own);
        if (uniform.textureUnit < 0) {
            uniform.Upload(value);
            continue;
        }
        const TexturePtr* given = std::get_if<TexturePtr>(value);
        // An unset or null texture reads as white, which leaves a color multiplied by it
        // unchanged.
        const TexturePtr& texture = given && *given ? *given : white;
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        textures.Of(texture).Bind(*texture);
    }
    return true;
}

void Device::SetState(const DrawItem& item, int pass) {
    const RenderState& state = item.material->state;
    // GL writes no depth either while the test is off, so such an item leaves depth untouched
    // whatever the mask says.
    const bool tested = !item.ignoresDepth && state.depthTest != DepthTest::Always;
    const bool blended = state.blend != Blend::Opaque && pass != kShadowPass;
    Switch(GL_DEPTH_TEST, tested);
    glDepthFunc(state.depthTest == DepthTest::Greater ? GL_GREATER : GL_LEQUAL);
    glDepthMask(state.depthWrite && !blended);
    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Front faces wind clockwise. A mirroring matrix, whose determinant is negative, turns the
    // winding around, and culling would then remove the wrong side.
    glFrontFace(glm::determinant(Mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
    SetScissor(item.scissor.value_or(bound.area));

    Switch(GL_BLEND, blended);
    // Normally alpha gathers coverage: two layers of 0.5 over 0 give 0.5, then 0.75. With
    // alphaIsUncovered it holds what still shows through: starting from 1, the same layers leave
    // 0.5, then 0.25. The other two modes keep the target's alpha.
    if (state.blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, alphaIsUncovered ? GL_ZERO : GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    if (state.blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (state.blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

int Device::SetVertices(const DrawItem& item) {
    GpuMesh& rest = meshes.Of(item.mesh);
    // The revision belongs to the deformed shape when there is one, so the rest mesh is then
    // updated with 0.
    rest.Update(*item.mesh, item.deformed ? 0 : item.revision);
    GpuMesh& shape = item.deformed ? meshes.Of(item.deformed) : rest;
    if (item.deformed) shape.Update(*item.deformed, item.revision);

    // Colors, texture coordinates and indices stay the rest mesh's, so a deformed mesh must keep
    // its vertex order.
    SetAttribute(kPosition, &shape.positions, 3);
    SetAttribute(kNormal, &shape.normals, 3, Vec4(kUp, 0));
    SetAttribute(kColor, &rest.colors, 4, Vec4(1));
    SetAttribute(kUv, &rest.uvs, 2);
    SetAttribute(kRestPosition, &rest.positions, 3);
    if (item.rough) rest.Roughen(*item.mesh);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, item.rough ? rest.roughIndices.id : rest.indices.id);
    return item.rough ? rest.roughIndexCount : item.mesh->indices.size();
}

void Device::SetInstances(std::span<const DrawItem> items) {
    // The three rows of the matrix, then the instance's values.
    std::vector<Mat4> packed;
    for (const DrawItem& item : items) {
        // Transposing puts the matrix's rows into columns. For an affine matrix the fourth is just
        // 0, 0, 0, 1, so its place is free for the instance values.
        packed.push_back(glm::transpose(item.matrix));
        packed.back()[3] = item.instance;
    }
    instances.Upload(packed, GL_STREAM_DRAW);
    const DrawItem& first = items.front();
    for (GLuint attribute = kModelRows; attribute <= kInstanceValues; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<void*>((attribute - kModelRows) * sizeof(Vec4)));
        // A matrix serves `copies` instances in a row: 2 items with 3 copies make 6 instances, the
        // first 3 with the first matrix. Records move on with each instance, so there must be one
        // for all 6.
        glVertexAttribDivisor(attribute, first.copies);
    }
    GpuBuffer* buffer = first.records ? &records.Of(first.records) : nullptr;
    if (buffer && !buffer->filled) buffer->Upload(*first.records);
    SetAttribute(kRecord, buffer, 4);
    glVertexAttribDivisor(kRecord, 1);
}

// Gives the number of indices to draw, or 0 when there is nothing to draw. Mesh, material,
// scissor, copies and records are taken from the first item, so the others must agree with it.
int Device::Prepare(std::span<const DrawItem> items, int pass) {
    if (items.empty()) return 0;
    const DrawItem& first = items.front();
    // A mesh still to be filled draws nothing, but is readied for when it is.
    if (rehearsing && first.mesh->indices.empty()) ProgramFor(*first.material, first.properties, pass);
    if (first.mesh->indices.empty() || first.copies <= 0 || !UseProgram(*first.material, first.properties, pass))
        return 0;
    SetState(first, pass);
    Switch(GL_POLYGON_OFFSET_FILL, pass == kShadowPass);
    const int indexCount = SetVertices(first);
    SetInstances(items);
    return indexCount;
}

void Device::Draw(std::span<const DrawItem> items, int pass) {
    const int indexCount = Prepare(items, pass);
    if (!indexCount) return;
    const int instanceCount = items.size() * items.front().copies;
    const RenderState& state = items.front().material->state;
    // With depth laid first, the blended draw passes only where its surface is nearest, so layers
    // behind do not show through. Materials with a depthGroup skip this here; LayDepth offers the
    // same step by itself.
    if (pass != kShadowPass && state.depthFirst && state.blend != Blend::Opaque && !state.depthGroup)
        DrawDepth(indexCount, instanceCount);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * instanceCount;
}

void Device::LayDepth(std::span<const DrawItem> items) {
    if (const int indexCount = Prepare(items, 0)) DrawDepth(indexCount, items.size() * items.front().copies);
}

void Device::DrawDepth(int indexCount, int instanceCount) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    // Leaves colors on and depth writes off, as the blended draw that may follow needs them.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    ++stats.drawCalls;
}

void Device::Copy(const TexturePtr& source, const TexturePtr& destination) {
    // Bind comes first, since it sets the framebuffer for reading as well as for drawing; the
    // reading side is replaced afterward. The blit does not scale, so both textures must be equal
    // in size.
    Bind(Surface::Of(destination));
    SetScissor(bound.area);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[1]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Ready(source).id, 0);
    const Vec2i size = source->Size();
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::Dispatch(const Material& material, const TexturePtr& destination, Vec2i groups) {
    if (!UseProgram(material, nullptr, 0)) return;
    const GLenum format = destination->Format() == TextureFormat::RFloat     ? GL_R32F
                          : destination->Format() == TextureFormat::RgbaHalf ? GL_RGBA16F
                                                                             : GL_RGBA8;
    glBindImageTexture(0, Ready(destination).id, 0, GL_FALSE, 0, GL_WRITE_ONLY, format);
    const Vec2i run = rehearsing ? glm::min(groups, Vec2i(1)) : groups;
    glDispatchCompute(run.x, run.y, 1);
    // Without a barrier, later draws could read the texture before the shader's writes are
    // visible.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

std::vector<float> Device::Gather(const Material& material, Vec2i groups, std::size_t capacity) {
    if (!UseProgram(material, nullptr, 0)) return {};
    GpuBuffer buffer;
    // The first word is the shader's count, starting at 0, and the floats follow it.
    buffer.Upload(std::vector<float>(capacity + 1), GL_STREAM_READ);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, buffer.id);
    glDispatchCompute(groups.x, groups.y, 1);
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);

    const auto* words = static_cast<const float*>(
        glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, (capacity + 1) * sizeof(float), GL_MAP_READ_BIT));
    if (!words) return {};
    // The shader may count past the room it has: with a capacity of 100, a count of 130 yields 100
    // values.
    const std::size_t count = std::min<std::size_t>(std::bit_cast<std::uint32_t>(words[0]), capacity);
    const std::vector<float> gathered(words + 1, words + 1 + count);
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    return gathered;
}

Image Device::Read() {
    Image image(bound.area.size.x, bound.area.size.y);
    // GL gives the rows from the bottom up. At four bytes a pixel, its default alignment leaves no
    // gaps between them.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

void Device::Tidy() {
    // Let go first, or the device itself would still hold the bound textures while orphans are
    // sought. Bind is needed again before the next drawing.
    bound = {};
    textures.DropOrphans();
    meshes.DropOrphans();
    records.DropOrphans();
    if (const GLenum error = glGetError()) LogError("OpenGL error {:#x} while drawing", error);
}

}  // namespace mirelo
