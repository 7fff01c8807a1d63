#pragma once

#include "engine/render/camera.h"
#include "engine/render/command_list.h"

namespace mirelo {

/// Has a camera draw a stack of grass layers above this object, the top one first.
class GrassDepth : public Component {
public:
    void OnEnable() override { Create(); }
    void OnFirstFrame() override { Create(); }
    void OnDisable() override;
    /// Stacks that many layers from now on.
    void SetLayers(int count);

    int layers = 10;
    float grassLength = 0.5f;
    MeshPtr mesh;
    MaterialPtr mat;
    Ref<Camera> Cam;
    CameraEvent RenderOrder = CameraEvent::AfterTransparent;

private:
    void Create();

    CommandListPtr commandBuffer;
};

}  // namespace mirelo
