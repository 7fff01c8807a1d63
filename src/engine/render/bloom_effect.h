#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace mirelo {

/// Lets the bright parts of the picture glow.
class BloomEffect : public ImageEffect {
public:
    void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) override;

    /// The brightness, 0 to 1, below which nothing glows.
    float threshold = 0.75f;
    float intensity = 1;

private:
    MaterialPtr material = Material::Create("effects/bloom");
};

}  // namespace mirelo
