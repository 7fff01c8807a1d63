#pragma once

#include "game/presentation/rendering/effects/camera_effect.h"

namespace mirelo {

/// Rebuilds the global normals texture with a compute shader.
class ReconstructNormals : public CameraEffect {
public:
    void OnEnable() override { Create(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { Drop(commandBuffer); }

    ShaderPtr shader;
    int dimensions = 8;  // the edge of the kernel's thread group

private:
    bool HasKernel() const { return shader && shader->kernel == "CSMain"; }
    void Create();

    CommandListPtr commandBuffer;
};

}  // namespace mirelo
