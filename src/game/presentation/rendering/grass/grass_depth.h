#pragma once

#include "engine/render/camera.h"
#include "engine/render/command_list.h"
#include "engine/render/renderer.h"

namespace mirelo {

/// Has a camera draw a stack of grass layers above this object, the top one first. As a renderer it shows only in the
/// hidden draws that ready a scene's programs, since its camera draws it.
class GrassDepth : public Renderer {
public:
    void OnEnable() override;
    void OnFirstFrame() override { Create(); }
    void OnDisable() override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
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
    void Remove();

    CommandListPtr commandBuffer;
};

}  // namespace mirelo
