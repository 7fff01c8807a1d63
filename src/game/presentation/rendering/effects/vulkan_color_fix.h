#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace mirelo {

/// Corrects the picture's gamma on Mali graphics under Vulkan, and leaves it alone elsewhere.
class VulkanColorFix : public ImageEffect {
public:
    void OnFirstFrame() override;
    void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) override;

    MaterialPtr gammaMaterial;

private:
    bool _isMaliGPU = false;
};

}  // namespace mirelo
