#pragma once

#include "engine/render/camera.h"
#include "engine/render/command_list.h"

namespace mirelo {

/// Passes its camera's picture through a material.
class ScreenMaterial : public ImageEffect {
public:
    void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) override {
        commands.Blit(source, destination, effectMaterial);
    }

    MaterialPtr effectMaterial;
};

}  // namespace mirelo
