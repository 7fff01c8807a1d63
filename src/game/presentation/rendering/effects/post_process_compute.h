#pragma once

#include "game/presentation/rendering/effects/styled_effect.h"

namespace mirelo {

class Antialiasing;
class PainterlyImageEffect;

/// A plainer outline effect with styles: a stencil pass, a world-colour pass and an outline pass over targets of its
/// own. The object needs an `Antialiasing` and a `PainterlyImageEffect`.
class PostProcessCompute : public StyledEffect {
public:
    static constexpr int renderTargetCount = 4;

    void ToggleInvert();
    void TogglePaint(bool tog);
    /// Nothing to do: a style's values reach the materials when it is chosen.
    void SetParams() {}
    void ChangeStlye(int num) override;

    void OnEnable() override { Create(); }
    void OnFrame() override;
    void OnDisable() override { Drop(commandBuffer); }

    bool usePaint = true;
    MaterialPtr outlineMaterial;
    bool makeNormals = false;
    std::vector<TexturePtr> colorTextures;
    TexturePtr depthTexture;

private:
    void SetupTargets();
    void Create();

    Ref<Antialiasing> antialias;
    Ref<PainterlyImageEffect> painterly;
};

}  // namespace mirelo
