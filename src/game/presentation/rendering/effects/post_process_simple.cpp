/*
 * Records two separate lists for the camera: a depth pass before the opaque scene and a style pass
 * over its picture. Create makes whichever is absent, so it can run on enabling and again on the
 * first frame without adding a pass twice. A change of style tears both down and builds them anew.
 */
#include "game/presentation/rendering/effects/post_process_simple.h"

#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void PostProcessSimple::ToggleInvert() {
    invert = !invert;
    // A style may not have been chosen yet; ChangeStlye hands the flag to the material later.
    if (effectMaterial) effectMaterial->SetInt("_invert", invert);
}

void PostProcessSimple::Refresh() {
    Drop(commandBuffer);
    Create();
}

void PostProcessSimple::ChangeStlye(int num) {
    effectMaterial = styles.at(num);
    TearDown();
    Create();
    effectMaterial->SetInt("_invert", invert);
}

void PostProcessSimple::Create() {
    Cam().makesDepthTexture = depthMode;
    if (!commandBuffer && effectMaterial) CreateEffectPass();
    if (!commandBuffer2) CreateDepthPass();
}

void PostProcessSimple::CreateEffectPass() {
    commandBuffer = std::make_shared<CommandList>("commandBuffer");
    if (makeStencil) RecordStencil(*commandBuffer, stencilMat(), kCameraTarget);
    // The pass below draws into the camera's target, so the picture is copied out first.
    RecordCopy(*commandBuffer, kCameraTarget, "_Temp4", "_MainTex");
    commandBuffer->SetTarget(kCameraTarget, kCameraTarget);
    commandBuffer->DrawFullscreen(effectMaterial);
    Cam().AddCommands(RenderOrder, commandBuffer);
}

void PostProcessSimple::CreateDepthPass() {
    const PPComputeMultipass* outline = MireloGlobal::postProcess();
    if (!depthMat && outline && outline->depthShader) depthMat = std::make_shared<Material>(outline->depthShader);
    // No list has been made at this point, so a later Create tries again and succeeds once the
    // outline can supply a shader.
    if (!depthMat) return;
    commandBuffer2 = std::make_shared<CommandList>("commandBuffer2");
    commandBuffer2->GetTemporary("_DepthPass", TextureFormat::RFloat);
    commandBuffer2->SetTarget("_DepthPass", kCameraTarget);
    commandBuffer2->ClearTarget(kClear, true);
    commandBuffer2->DrawFullscreen(depthMat);
    // A camera that makes a depth texture goes on to draw the scene's depth into its own.
    if (!depthMode) commandBuffer2->SetGlobalTexture("_CameraDepthTexture", "_DepthPass");
    Cam().AddCommands(CameraEvent::BeforeOpaque, commandBuffer2);
}

void PostProcessSimple::TearDown() {
    Drop(commandBuffer);
    Drop(commandBuffer2);
    // The next depth pass then takes its shader afresh from the outline.
    depthMat = nullptr;
}

}  // namespace mirelo
