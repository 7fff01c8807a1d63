#pragma once

#include "game/presentation/rendering/effects/camera_effect.h"

namespace mirelo {

/// Draws one depth-shader pass over the picture of the outline effect beside it, to show what that effect sees.
class CommandBufferHacks : public CameraEffect {
public:
    /// After the effects, so that it finds their new targets when the screen changes size.
    static constexpr int kPriority = 1;

    void OnEnable() override { Create(); }
    void OnFrame() override;
    void OnDisable() override { Drop(commandBuffer); }

    ShaderPtr depthShader;
    CameraEvent RenderOrder1 = CameraEvent::AfterTransparent;

private:
    void Create();

    MaterialPtr mat;
    CommandListPtr commandBuffer;
};

}  // namespace mirelo
