#pragma once

#include <memory>
#include <vector>

#include "engine/assets/terrain_data.h"
#include "engine/render/renderer.h"

namespace mirelo {

/// The layer weights of a rectangle of the terrain's layer maps.
struct LayerWeights {
    float& At(int x, int z, int layer) { return values[(z * size.x + x) * layerCount + layer]; }

    Vec2i size;
    int layerCount = 0;
    std::vector<float> values;
};

/// Draws the ground, finely where that shows. The data is in world space, so the object's pose plays no part. Each
/// square is split like the collider's, from (x + 1, z) to (x, z + 1). Up to eight layers are drawn.
class Terrain : public Renderer {
public:
    explicit Terrain(std::shared_ptr<TerrainData> data);

    const TerrainData& Data() const { return *data; }
    Vec2i LayerMapSize() const;
    /// Both are cut to the maps' edges.
    LayerWeights GetWeights(Vec2i corner, Vec2i size) const;
    void SetWeights(Vec2i corner, LayerWeights weights);

    /// Heights from 0 at the terrain's origin to 1 at its full size.
    std::vector<float> NormalizedHeights() const;
    const TexturePtr& HeightTexture();
    /// The weights of layers 4 * index and on.
    const TexturePtr& LayerTexture(std::size_t index);

    Bounds WorldBounds() const override { return {data->origin, data->origin + data->size}; }
    void Submit(DrawList& list) override;

    /// How many pixels the ground may be out before it is drawn more finely, at the default quality.
    float pixelError = 2;
    /// Beyond this many metres the ground has only its layers' plain colours.
    float basemapDistance = 1000;

private:
    /// A square of the ground at one level of detail.
    struct Patch {
        Vec2i corner;  // in height samples
        int stride = 1;
        Bounds bounds;
        float error = 0;  // metres
        std::vector<Patch> quarters;
    };

    void Prepare();
    Patch Measure(Vec2i corner, int stride) const;
    void SubmitPatch(const Patch& patch, DrawList& list) const;

    std::shared_ptr<TerrainData> data;
    TexturePtr heightTexture;
    std::vector<TexturePtr> layerTextures;
    std::unique_ptr<Patch> whole;
};

}  // namespace mirelo
