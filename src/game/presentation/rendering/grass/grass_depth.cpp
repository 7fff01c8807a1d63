/*
 * Records the mesh once for each layer into a command list and hangs that on the camera at
 * `RenderOrder`. The poses are fixed when recorded, so a new layer count takes the list off and
 * records another, and disabling drops it until the next enable.
 */
#include "game/presentation/rendering/grass/grass_depth.h"

#include "engine/assets/mesh.h"
#include "engine/render/draw_list.h"

namespace mirelo {

void GrassDepth::OnEnable() {
    Renderer::OnEnable();
    Create();
}

void GrassDepth::Create() {
    // A list that exists is kept, so the first frame's call adds nothing after a successful
    // enable, and makes up for one that found no camera.
    if (commandBuffer || !Cam) return;
    const Vec3 ground = Owner().Position();
    std::vector<Mat4> matrices;
    for (int layer = 0; layer < layers; ++layer) {
        // Ten layers over 0.5 m stand at 0.5, 0.45 and so on down to 0.05.
        const float height = grassLength - grassLength / layers * layer;
        matrices.push_back(PoseMatrix(ground + kUp * height, Owner().Rotation(), Owner().LocalScale()));
    }
    commandBuffer = std::make_shared<CommandList>("grassBuffer");
    commandBuffer->SetGlobalFloat("bottom", ground.y);
    commandBuffer->SetGlobalFloat("top", ground.y + grassLength);
    commandBuffer->SetTarget(kCameraTarget, kCameraTarget);
    commandBuffer->DrawMesh(mesh, mat, 0, std::move(matrices));
    Cam->AddCommands(RenderOrder, commandBuffer);
}

void GrassDepth::SetLayers(int count) {
    if (count == layers) return;
    layers = count;
    if (!commandBuffer) return;
    Remove();
    Create();
}

void GrassDepth::OnDisable() {
    Renderer::OnDisable();
    Remove();
}

void GrassDepth::Remove() {
    if (Cam) Cam->RemoveCommands(commandBuffer);
    commandBuffer = nullptr;
}

Bounds GrassDepth::WorldBounds() const {
    if (!mesh) return {};
    Bounds bounds = mesh->bounds.Transformed(Owner().WorldMatrix());
    bounds.Include(bounds.max + kUp * grassLength);
    return bounds;
}

void GrassDepth::Submit(DrawList& list) {
    if (!list.seesEverything || !mesh || !mat) return;
    list.Add({.mesh = mesh, .material = mat.get(), .matrix = Owner().WorldMatrix()}, {});
}

}  // namespace mirelo
