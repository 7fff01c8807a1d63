#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Terrain;

/// Builds shell grass with a compute shader. It is retired: it switches its own object off, so it draws nothing.
class GrassProcedural : public Component {
public:
    struct Tri {
        Vec3 v1, v2, v3;
        float layer;
    };

    /// Has `compute` lay layers of triangles over `size` x `size` cells, and counts them.
    void ComputeMesh();
    /// Makes `material` a copy of `mat` with these settings.
    void UpdateMaterial();

    void OnFrame() override { Owner().SetActive(false); }

    Ref<Terrain> terrain;
    int triangleCount = 100;
    ShaderPtr compute;
    MaterialPtr mat, material;
    int size = 8;
    int Layers = 10;
    int minimumLayers = 1;
    float layerSpacing = 0.01f;
    float layerFade = 1;  // layers lost for each cell from the middle
    Vec2 Extent, hmScale;
    Vec3 targetPos;
    TexturePtr GrassPattern, WindTexture;
    float PatternScale = 1;
    Color GrassColor{0, 1, 0, 1};
    float GrassPatternIntensity = 0.5f;
    float Occlusion = 0.9f;
    float TextureFade1 = 17, TextureFade2 = 0.1f;
    float WindScale = 0, WindSpeed = 0, WindIntensity = 0;

private:
    TexturePtr buffer;  // a `Tri` to a row
};

}  // namespace mirelo
