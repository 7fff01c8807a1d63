#pragma once

#include "game/presentation/rendering/grass/grass_renderer.h"

namespace mirelo {

/// Grass on a fine, fixed grid of records that is moved in whole steps ahead of the camera.
class MobileGrassSpawner : public GrassRenderer {
public:
    const InstanceRecords& PositionBuffer() const { return positionBuffer; }

    Bounds WorldBounds() const override { return renderBounds; }
    void Submit(DrawList& list) override;
    void OnCreate() override { followTarget = FindFollowTarget(); }
    void OnEnable() override;
    void OnFirstFrame() override { InitializeBuffers(); }
    void OnFrame() override;
    void OnDisable() override;

    MeshPtr grassMesh;
    MaterialPtr grassMaterial;
    int gridSize = 300;
    float spacing = 0.2f;
    float cameraLeadDistance = 30;

private:
    void InitializeBuffers();
    void LogSetUp() const;

    InstanceRecords positionBuffer;
    Bounds renderBounds;
    bool released = false;
};

}  // namespace mirelo
