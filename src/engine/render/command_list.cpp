/*
 * Records drawing steps for a later replay by appending them to `commands` in the order of the
 * calls. That order matters: a temporary has to be acquired before the steps that name it. Meshes,
 * textures and materials are held by shared pointers, so the list keeps them alive, but a
 * material's values are not frozen when a step is recorded.
 */
#include "engine/render/command_list.h"

#include "engine/assets/mesh.h"

namespace mirelo {

const MeshPtr& FullscreenTriangle() {
    // Built on the first call and shared from then on. Its long edge, x + y = 2, just passes
    // through the corner (1, 1).
    static const MeshPtr triangle =
        std::make_shared<Mesh>(Mesh{.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .indices = {0, 1, 2}});
    return triangle;
}

void CommandList::GetTemporary(PropertyId id, TextureFormat format, TextureFilter filter, Vec2i size) {
    commands.push_back(Acquire{id, format, filter, size});
}

void CommandList::ReleaseTemporary(PropertyId id) {
    commands.push_back(Release{id});
}

void CommandList::SetTarget(Target color, std::optional<Target> depth) {
    // An empty depth stays empty, which differs from a default Target, the camera's own.
    commands.push_back(Aim{std::move(color), std::move(depth)});
}

void CommandList::ClearTarget(Color color, bool depthToo) {
    commands.push_back(Wipe{color, depthToo});
}

void CommandList::Blit(Target source, Target destination, MaterialPtr material, int pass) {
    commands.push_back(Transfer{std::move(source), std::move(destination), std::move(material), pass});
}

void CommandList::DrawMesh(MeshPtr mesh, MaterialPtr material, int pass, std::vector<Mat4> matrices) {
    commands.push_back(Draw{std::move(mesh), std::move(material), pass, std::move(matrices)});
}

void CommandList::DrawFullscreen(MaterialPtr material, int pass) {
    DrawMesh(FullscreenTriangle(), std::move(material), pass);
}

void CommandList::SetGlobalVector(PropertyId id, Vec4 value) {
    commands.push_back(Assign{id, value});
}

void CommandList::SetGlobalTexture(PropertyId id, Target target) {
    // A temporary is recorded by its name, not as a texture.
    commands.push_back(Assign{id, std::move(target)});
}

void CommandList::Dispatch(MaterialPtr material, Target destination, Vec2i groups) {
    commands.push_back(Compute{std::move(material), std::move(destination), groups});
}

}  // namespace mirelo
