/*
 * Holds the styles and the command list for effects that show one style at a time; a derived class
 * applies a style by its index in ChangeStlye.
 */
#pragma once

#include "game/presentation/rendering/effects/camera_effect.h"

namespace mirelo {

/// What the two effects that cycle through a list of styles share.
class StyledEffect : public CameraEffect {
public:
    // The max keeps the wrap count from being 0 when there are no styles.
    void CycleStyle() { ChangeStlye(current = WrapIndex(current + 1, std::max<int>(styles.size(), 1))); }
    virtual void ChangeStlye(int num) = 0;

    CameraEvent RenderOrder = CameraEvent::AfterTransparent;
    MaterialPtr effectMaterial;
    ShaderPtr stencilShader = Shader::Find("effects/stencil");
    bool invert = false;
    std::vector<MaterialPtr> styles;
    int current = 0;

protected:
    // Made on first use, then kept when the command list is rebuilt.
    const MaterialPtr& stencilMat() { return Mat ? Mat : Mat = std::make_shared<Material>(stencilShader); }

    CommandListPtr commandBuffer;

private:
    MaterialPtr Mat;
};

}  // namespace mirelo
