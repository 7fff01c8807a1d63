#pragma once

#include "game/presentation/rendering/grass/grass_renderer.h"

namespace mirelo {

/// Shell grass: layers of ground a centimetre apart, crossed by strands that thin towards their tips. A compute shader
/// lays the layers over `size` x `size` cells, with fewer of them away from the middle, and the grass shader sets them
/// on the terrain around `followTarget` (the player, or else the camera), in whole cells so that the strands keep their
/// places. Strands and breeze are worked out in the shader. On a device without compute shaders it switches its own
/// object off.
class GrassProcedural : public GrassRenderer {
public:
    struct Tri {
        Vec3 v1, v2, v3;
        float layer;
    };

    /// Has `compute` lay the layers, and counts their triangles.
    void ComputeMesh();
    /// Makes `material` a copy of `mat` with these settings.
    void UpdateMaterial();
    bool IsBuilt() const { return shells != nullptr; }
    /// Lays that many layers from now on.
    void SetLayers(int layers);

    Bounds WorldBounds() const override { return bounds; }
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnFirstFrame() override { Build(); }
    /// Late, once the player and the camera have moved.
    void OnLateFrame() override;
    void OnDisable() override;

    static constexpr int kPriority = 10000;

    int triangleCount = 100;
    ShaderPtr compute;
    MaterialPtr mat;
    int size = 8;  ///< cells a side, a multiple of 8
    int Layers = 10;
    int minimumLayers = 1;
    float layerSpacing = 0.01f;  // metres
    float layerFade = 1;         // layers lost for each cell from the middle
    Vec2 Extent{1, 1};           // metres a cell
    Vec2 hmScale;
    Vec3 targetPos;
    float PatternScale = 1;
    Color GrassColor{0, 1, 0, 1};
    float GrassPatternIntensity = 0.5f;
    float Occlusion = 0.9f;
    float TextureFade1 = 17, TextureFade2 = 0.1f;  // metres, and a share a metre
    float WindScale = 1, WindIntensity = 0;        // gusts to the tufts' gusts, and metres of sway at the tips
    /// Drawn this frame: the follow target stands on the terrain.
    bool active = false;

private:
    void Build();

    MeshPtr shells;
    Bounds bounds;
    bool released = false;
};

}  // namespace mirelo
