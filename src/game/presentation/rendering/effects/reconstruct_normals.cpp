/*
 * Records a compute pass whose result is published as the normals texture, and rebuilds it when a
 * size changes; without a usable kernel the effect switches itself off on the first frame.
 */
#include "game/presentation/rendering/effects/reconstruct_normals.h"

#include "engine/core/log.h"

namespace mirelo {

void ReconstructNormals::OnFirstFrame() {
    if (HasKernel()) return Create();
    Log(LogLevel::Info, shader ? "Initialization failed." : "Shader missing.");
    SetEnabled(false);
}

void ReconstructNormals::OnFrame() {
    if (!SizeChanged()) return;
    Drop(commandBuffer);
    Create();
}

void ReconstructNormals::Create() {
    if (commandBuffer || !HasKernel() || !NoteSize()) return;
    commandBuffer = std::make_shared<CommandList>("commandBuffer");
    commandBuffer->GetTemporary("_Temp5");
    // Rounding up covers the last partial group: with 8 per group, 1080 rows need 135 groups and
    // 1082 need 136.
    commandBuffer->Dispatch(std::make_shared<Material>(shader), "_Temp5",
                            (Cam().PixelSize() + dimensions - 1) / dimensions);
    commandBuffer->SetGlobalTexture("_CameraDepthNormalsTexture", "_Temp5");
    Cam().AddCommands(CameraEvent::AfterTransparent, commandBuffer);
}

}  // namespace mirelo
