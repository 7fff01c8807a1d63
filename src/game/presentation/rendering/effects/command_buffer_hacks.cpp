/*
 * Records a list that draws the depth material over the first colour target of each outline effect
 * found on the object, and rebuilds it when a size changes.
 */
#include "game/presentation/rendering/effects/command_buffer_hacks.h"

#include "game/presentation/rendering/effects/post_process_compute.h"
#include "game/presentation/rendering/pp_compute_multipass.h"

namespace mirelo {

void CommandBufferHacks::OnFrame() {
    if (!SizeChanged()) return;
    // Create does nothing while a list exists, so the old one must go first.
    Drop(commandBuffer);
    Create();
}

void CommandBufferHacks::Create() {
    if (commandBuffer || !depthShader) return;
    NoteSize();
    if (!mat) mat = std::make_shared<Material>(depthShader);
    commandBuffer = std::make_shared<CommandList>("commandBuffer1");
    const auto drawOver = [this](const auto* effect, const Target& depth) {
        // Before an effect has made its targets there is no first texture to draw on.
        if (!effect->Enabled() || effect->colorTextures.empty()) return;
        commandBuffer->SetTarget(effect->colorTextures[0], depth);
        commandBuffer->DrawFullscreen(mat);
    };
    if (const auto* ppc = Owner().Get<PostProcessCompute>()) drawOver(ppc, ppc->depthTexture);
    if (const auto* mpc = Owner().Get<PPComputeMultipass>()) drawOver(mpc, kCameraTarget);
    Cam().AddCommands(RenderOrder1, commandBuffer);
}

}  // namespace mirelo
