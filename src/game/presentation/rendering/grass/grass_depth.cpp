#include "game/presentation/rendering/grass/grass_depth.h"

namespace mirelo {

void GrassDepth::Create() {
    if (commandBuffer || !Cam) return;
    const Vec3 ground = Owner().Position();
    std::vector<Mat4> matrices;
    for (int layer = 0; layer < layers; ++layer) {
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
    OnDisable();
    Create();
}

void GrassDepth::OnDisable() {
    if (Cam) Cam->RemoveCommands(commandBuffer);
    commandBuffer = nullptr;
}

}  // namespace mirelo
