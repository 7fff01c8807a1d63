#pragma once

#include "game/presentation/rendering/effects/styled_effect.h"

namespace mirelo {

/// One full-screen style over the camera's picture, with a stencil pass before it and a depth pass before the scene.
class PostProcessSimple : public StyledEffect {
public:
    void ToggleInvert();
    /// Rebuilds the effect's pass; the depth pass stays.
    void Refresh();
    void ChangeStlye(int num) override;

    void OnEnable() override { Create(); }
    void OnFirstFrame() override { Create(); }
    void OnDisable() override { TearDown(); }

    /// Whether the camera makes a depth texture.
    bool depthMode = false;
    bool makeStencil = true;

private:
    void Create();
    void CreateEffectPass();
    void CreateDepthPass();
    void TearDown();

    MaterialPtr depthMat;
    CommandListPtr commandBuffer2;
};

}  // namespace mirelo
