#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"
#include "engine/math/math.h"

namespace mirelo {

/// A layer map holds the weights of this many layers, one in each colour channel.
inline constexpr int kLayersPerMap = 4;

/// A ground cover, such as grass or path.
struct TerrainLayer {
    std::string name;
    Color color;
};

/// The shape and cover of the ground, in world space.
struct TerrainData {
    Vec3 origin;  // the corner with the least x and z
    Vec3 size;
    Vec2i resolution;            // height samples along x and z, the far edges included
    std::vector<float> heights;  // world y, in rows along x
    std::vector<TerrainLayer> layers;
    /// The layers' weights over the whole terrain, `kLayersPerMap` to a picture; a picture's y runs along z.
    std::vector<Image> layerMaps;
    /// Covers the terrain like a layer map; a pixel's red, 0..255, is the number of its region.
    Image regionMap;

    /// Both are clamped to the terrain.
    float HeightAt(float x, float z) const;
    Vec3 NormalAt(float x, float z) const;
    /// The index of the strongest layer.
    int LayerAt(float x, float z) const;
    int RegionAt(float x, float z) const;
};

/// The baked terrain, read once and shared.
std::shared_ptr<const TerrainData> BakedTerrain(std::string_view name);
/// A copy of the baked terrain, which its user may paint on.
std::shared_ptr<TerrainData> LoadTerrain(std::string_view name);

}  // namespace mirelo
