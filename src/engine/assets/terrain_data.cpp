/*
 * Reads a baked terrain folder into memory and answers questions about any point of the ground.
 * The JSON header comes first, because its resolution and layer list decide how large the height
 * file must be and how many layer pictures to read. Queries turn world x and z into a fraction of
 * the terrain, then look that up in the height grid or a picture. One cached copy serves all
 * readers, and painting is done on a separate copy.
 */
#include "engine/assets/terrain_data.h"

#include <fmt/core.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/asset_cache.h"
#include "engine/core/parallel.h"

namespace mirelo {
namespace {

// Gives x and z as fractions, 0..1, of the terrain's extent. A point that is not finite becomes
// the first corner, since clamping would not remove a NaN and callers turn the result into integer
// indices.
Vec2 Across(const TerrainData& terrain, float x, float z) {
    const Vec2 across((x - terrain.origin.x) / terrain.size.x, (z - terrain.origin.z) / terrain.size.z);
    return std::isfinite(across.x + across.y) ? glm::clamp(across, 0.0f, 1.0f) : Vec2(0);
}

Image ReadMap(const std::string& path) {
    auto image = DecodePng(ReadBakedFile(path));
    if (!image) throw std::runtime_error(path + " is damaged");
    return std::move(*image);
}

TerrainData ReadTerrain(const std::string& folder) {
    const auto header = nlohmann::json::parse(ReadBakedFile(folder + "terrain.json"));
    const auto triple = [](const std::array<float, 3>& list) { return Vec3(list[0], list[1], list[2]); };
    TerrainData terrain;
    terrain.origin = triple(header.at("origin"));
    terrain.size = triple(header.at("size"));
    terrain.resolution = {header.at("resolution").at(0).get<int>(), header.at("resolution").at(1).get<int>()};
    for (const auto& layer : header.at("layers")) {
        const Vec3 color = triple(layer.at("color"));
        terrain.layers.push_back({layer.at("name"), {color.r, color.g, color.b}});
    }

    const std::string heights = ReadBakedFile(folder + "heights.f32");
    // Height queries blend two neighbouring samples along each axis and divide by the resolution
    // less one, so each axis needs at least two.
    if (terrain.resolution.x < 2 || terrain.resolution.y < 2 ||
        heights.size() != sizeof(float) * terrain.resolution.x * terrain.resolution.y) {
        throw std::runtime_error(folder + "heights.f32 is damaged");
    }
    terrain.heights.resize(heights.size() / sizeof(float));
    std::memcpy(terrain.heights.data(), heights.data(), heights.size());
    // Rounds up: five layers need (5 + 3) / 4 = 2 pictures.
    terrain.layerMaps.resize((terrain.layers.size() + kLayersPerMap - 1) / kLayersPerMap);
    // Each task writes only its own image, and `layerMaps` has its final size by now, so the
    // references stay valid while they run.
    std::vector<std::function<void()>> reads{[&] { terrain.regionMap = ReadMap(folder + "regions.png"); }};
    for (size_t map = 0; map < terrain.layerMaps.size(); ++map) {
        reads.emplace_back([&, map] { terrain.layerMaps[map] = ReadMap(fmt::format("{}layers{}.png", folder, map)); });
    }
    RunInParallel(reads);
    return terrain;
}

}  // namespace

float TerrainData::HeightAt(float x, float z) const {
    const Vec2 place = Across(*this, x, z) * Vec2(resolution - 1);
    // Keeps the far edge inside the last cell: with 5 samples, place 4 gives corner 3 and t 1.
    const Vec2i corner = glm::min(Vec2i(place), resolution - 2);
    const Vec2 t = place - Vec2(corner);
    const float* near = &heights[size_t(corner.y) * resolution.x + corner.x];
    const float* far = near + resolution.x;
    return Lerp(Lerp(near[0], near[1], t.x), Lerp(far[0], far[1], t.x), t.y);
}

Vec3 TerrainData::NormalAt(float x, float z) const {
    const Vec2 step = Vec2(size.x, size.z) / Vec2(resolution - 1);
    // The height differences span two steps but are divided by one, so the y part is 2 to match.
    return Normalized(Vec3((HeightAt(x - step.x, z) - HeightAt(x + step.x, z)) / step.x, 2,
                           (HeightAt(x, z - step.y) - HeightAt(x, z + step.y)) / step.y));
}

int TerrainData::LayerAt(float x, float z) const {
    int strongest = 0;
    float most = 0;
    for (int map = 0; map < std::ssize(layerMaps); ++map) {
        const Vec4 weights = layerMaps[map].Sample(Across(*this, x, z)).Rgba();
        for (int channel = 0; channel < kLayersPerMap; ++channel) {
            // On a tie the earlier layer wins, and where no weight is above zero the answer is 0.
            if (weights[channel] > most)
                std::tie(strongest, most) = std::pair(map * kLayersPerMap + channel, weights[channel]);
        }
    }
    return strongest;
}

int TerrainData::RegionAt(float x, float z) const {
    const Vec2i pixel(Across(*this, x, z) * Vec2(regionMap.width, regionMap.height));
    return RoundToInt(regionMap.Pixel(pixel.x, pixel.y).r * 255);
}

std::shared_ptr<const TerrainData> BakedTerrain(std::string_view name) {
    static AssetCache<TerrainData> cache;
    return cache.Get(name, [&] { return ReadTerrain(fmt::format("terrain/{}/", name)); });
}

std::shared_ptr<TerrainData> LoadTerrain(std::string_view name) {
    // The cached terrain is shared and const, so painting needs a copy of its own.
    return std::make_shared<TerrainData>(*BakedTerrain(name));
}

}  // namespace mirelo
