#pragma once

#include "engine/render/command_list.h"
#include "engine/render/light.h"

namespace mirelo {

/// Can publish the shadow map of the sun beside it under a name of its own. By itself it does nothing.
class SetShadowMapAsGlobalTexture : public Component {
public:
    void SetupCommandBuffer() {
        commandBuffer->commands.clear();
        commandBuffer->SetGlobalTexture(textureSemanticName, kCameraTarget);
        Owner().Require<SunLight>().afterShadowMap = commandBuffer;
    }

    void ReleaseCommandBuffer() { commandBuffer->commands.clear(); }

    std::string textureSemanticName = "_SunCascadedShadowMap";

private:
    CommandListPtr commandBuffer = std::make_shared<CommandList>();
};

}  // namespace mirelo
