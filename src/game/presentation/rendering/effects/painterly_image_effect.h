#pragma once

#include "engine/render/command_list.h"
#include "game/presentation/rendering/effects/post_process_base.h"

namespace mirelo {

/// Hands on the picture that `PostProcessCompute` points it at.
class PainterlyImageEffect : public PostProcessBase {
public:
    bool CheckResources() override { return CheckSupport(); }
    void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) override {
        commands.Blit(rt ? rt : source, destination);
    }

    TexturePtr rt;
};

}  // namespace mirelo
