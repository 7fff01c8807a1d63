/*
 * Bakes a terrain from a script that gives its measurements and layers, along with functions for
 * height, cover and region. BakeTerrain samples the heights first, because painting the layers
 * asks the terrain for its height and slope at each place. The list of layers must be filled
 * before painting too, as its order decides which map and channel holds each layer's weight. The
 * results are written as a JSON header, raw heights and PNG maps.
 */
#include <fmt/format.h>

#include "engine/assets/terrain_data.h"
#include "job.h"
#include "model/shape.h"
#include "script.h"

namespace mirelo::bake {
namespace {

constexpr int kCoarseStep = 4;  // outside the detailed rectangle, cover is asked for at every fourth pixel

/// Where the middle of a map's pixel lies in the world.
Vec2 PlaceOf(const TerrainData& terrain, const Image& map, int x, int y) {
    // The half moves from the pixel's corner to its middle: with an origin of -100, a size of 200
    // and 100 pixels, pixel 0 lies at -99. The map's y runs along the world's z.
    const Vec2 across = (Vec2(x, y) + 0.5f) / Vec2(map.width, map.height);
    return Vec2(terrain.origin.x, terrain.origin.z) + across * Vec2(terrain.size.x, terrain.size.z);
}

Image MapOf(const TerrainData& terrain, float pixelMetres) {
    return {RoundToInt(terrain.size.x / pixelMetres), RoundToInt(terrain.size.z / pixelMetres)};
}

void SampleHeights(TerrainData& terrain, const Value& height) {
    // Dividing by one less than the number of samples puts the first and last ones exactly on the
    // terrain's edges.
    const Vec2 step = Vec2(terrain.size.x, terrain.size.z) / Vec2(terrain.resolution - 1);
    for (int z = 0; z < terrain.resolution.y; ++z) {
        for (int x = 0; x < terrain.resolution.x; ++x) {
            const float y = height.Call({terrain.origin.x + x * step.x, terrain.origin.z + z * step.y}).Number();
            // Rows follow one another along z, with x running fastest. Heights outside the
            // terrain's vertical extent are cut to it.
            terrain.heights.push_back(Clamp(y, terrain.origin.y, terrain.origin.y + terrain.size.y));
        }
    }
}

/// Each layer that `cover` names is painted over those before it in the list.
void PaintPixel(const TerrainData& terrain, const Value& cover, std::vector<Image>& maps, int x, int y) {
    const Vec2 place = PlaceOf(terrain, maps[0], x, y);
    const float slope = Angle(kUp, terrain.NormalAt(place.x, place.y));
    const Value shares = cover.Call({place.x, place.y, terrain.HeightAt(place.x, place.y), slope});
    // There is room for whole maps, so channels beyond the last layer stay at 0.
    std::vector<float> weights(maps.size() * kLayersPerMap);
    for (const Value& coat : shares.Items()) {
        const std::vector<Value> nameAndShare = coat.Items();
        const auto layer = std::ranges::find(terrain.layers, nameAndShare.at(0).String(), &TerrainLayer::name);
        if (layer == terrain.layers.end()) throw std::runtime_error("there is no layer " + nameAndShare[0].String());
        const float share = Clamp01(nameAndShare.at(1).Number());
        // Earlier coats keep only what the new one leaves uncovered: grass at 1 and then rock at
        // 0.3 ends as 0.7 and 0.3. The weights add up to 1 if some coat has a full share;
        // otherwise they add up to less.
        for (float& weight : weights) weight *= 1 - share;
        weights[layer - terrain.layers.begin()] += share;
    }
    for (size_t i = 0; i < maps.size(); ++i) {
        const float* channel = &weights[i * kLayersPerMap];
        maps[i].SetPixel(x, y, {channel[0], channel[1], channel[2], channel[3]});
    }
}

void PaintLayers(TerrainData& terrain, const Value& from) {
    // Rounds up, so that a last map that is only partly used still counts.
    const size_t mapCount = (terrain.layers.size() + kLayersPerMap - 1) / kLayersPerMap;
    const float pixelMetres = from["cover_step"].Number();
    const Value cover = from["cover"];
    // The coarse maps span the same ground with a quarter of the pixels each way, so cover is
    // called about a sixteenth as often.
    std::vector<Image> coarse(mapCount, MapOf(terrain, pixelMetres * kCoarseStep));
    for (int y = 0; y < coarse.at(0).height; ++y) {
        for (int x = 0; x < coarse[0].width; ++x) PaintPixel(terrain, cover, coarse, x, y);
    }
    const std::vector<float> corners = from["detailed"].Numbers();
    // The script gives two opposite corners, lowest first, while Rect takes a corner and a size:
    // -20, -10, 30, 40 becomes 50 by 50.
    const Rect detailed{{corners.at(0), corners.at(1)}, {corners.at(2) - corners[0], corners.at(3) - corners[1]}};
    auto& maps = terrain.layerMaps = std::vector(mapCount, MapOf(terrain, pixelMetres));
    const Vec2 size(maps[0].width, maps[0].height);
    for (int y = 0; y < maps[0].height; ++y) {
        for (int x = 0; x < maps[0].width; ++x) {
            if (detailed.Contains(PlaceOf(terrain, maps[0], x, y))) {
                PaintPixel(terrain, cover, maps, x, y);
                continue;
            }
            // Both sets of maps cover the whole terrain, so the same fraction across finds the
            // same place in the coarse one.
            for (size_t i = 0; i < mapCount; ++i) maps[i].SetPixel(x, y, coarse[i].Sample((Vec2(x, y) + 0.5f) / size));
        }
    }
}

Image PaintRegions(const TerrainData& terrain, const Value& from) {
    Image map = MapOf(terrain, from["region_step"].Number());
    const Value region = from["region"];
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const Vec2 place = PlaceOf(terrain, map, x, y);
            // Dividing by 255 makes the red byte equal the region's number, so whole numbers from
            // 0 to 255 fit.
            map.SetPixel(x, y, {region.Call({place.x, place.y}).Number() / 255, 0, 0, 1});
        }
    }
    return map;
}

std::string Header(const TerrainData& terrain) {
    const auto list = [](Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); };
    std::vector<std::string> layers;
    for (const TerrainLayer& layer : terrain.layers) {
        // Doubled braces are fmt's way of writing a single one.
        layers.push_back(fmt::format(R"({{"name": "{}", "color": {}}})", layer.name, list(layer.color.Rgba())));
    }
    return fmt::format(R"({{"origin": {}, "size": {}, "resolution": [{}, {}], "layers": [{}]}})", list(terrain.origin),
                       list(terrain.size), terrain.resolution.x, terrain.resolution.y, fmt::join(layers, ", "));
}

void BakeTerrain(Job& job) {
    Script script(job);
    const Value from = script.Run();
    TerrainData terrain{ReadVec3(from["origin"]), ReadVec3(from["size"])};
    // The spacing is rounded to fit a whole number of steps, and one more sample closes the far
    // edge: 100 metres at a step of 3 gives 33 steps and 34 samples, about 3.03 metres apart.
    terrain.resolution = Vec2i(glm::round(Vec2(terrain.size.x, terrain.size.z) / from["height_step"].Number())) + 1;
    for (const Value& layer : from["layers"].Items()) {
        const Vec3 color = ReadVec3(layer["color"]);
        terrain.layers.push_back({layer["name"].String(), {color.r, color.g, color.b}});
    }
    SampleHeights(terrain, from["height"]);
    PaintLayers(terrain, from);

    const std::string folder = job.PathWith("/");
    job.Write(folder + "terrain.json", Header(terrain));
    // These are bare floats in the machine's own byte order; the resolution needed to split them
    // into rows is in terrain.json.
    job.Write(folder + "heights.f32",
              {reinterpret_cast<const char*>(terrain.heights.data()), terrain.heights.size() * sizeof(float)});
    job.Write(folder + "regions.png", EncodePng(PaintRegions(terrain, from)));
    for (size_t i = 0; i < terrain.layerMaps.size(); ++i) {
        job.Write(fmt::format("{}layers{}.png", folder, i), EncodePng(terrain.layerMaps[i]));
    }
}

const AddKind kTerrain({"terrain", 1, "terrain/", ".lua", BakeTerrain});

}  // namespace
}  // namespace mirelo::bake
