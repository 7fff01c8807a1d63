#pragma once

#include "game/presentation/rendering/grass/grass_renderer.h"

namespace mirelo {

class Collider;

/// Grass on a grid that the shader lays out ahead of the camera, drawn while the camera is inside a box.
class GrassFollowPlayer : public GrassRenderer {
public:
    void TempToggle(bool tog) { render = tog; }
    void Refresh() { Setup(); }
    bool IsBuilt() const { return safeHeightmap != nullptr; }

    Bounds WorldBounds() const override { return bounds; }
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnFirstFrame() override { Setup(); }
    /// Late, since the camera has moved by then.
    void OnLateFrame() override;
    void OnDisable() override;

    static constexpr int kPriority = 10000;

    bool render = true;
    /// Without one, the terrain's own box, raised a little.
    Ref<Collider> boundsBox;
    MeshPtr mesh;
    int gridSize = 100;
    float spacing = 1;
    Vec3 cameraLead;      // x: metres ahead of the camera
    Vec3 sproutDistance;  // x: metres at which the grass starts to shrink away

private:
    void Setup();
    void UpdateMatNoCompute();

    Bounds bounds, boxBounds;
    TexturePtr safeHeightmap;
    bool drawing = false;
};

}  // namespace mirelo
