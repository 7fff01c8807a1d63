/*
 * Draws a height field as a quadtree of patches that all use one small grid mesh. On the first
 * `Submit` with a camera, `Prepare` has `Measure` build the tree, with the bounds and height error
 * of each patch, and fills the material with the textures. Each `Submit` then walks down from
 * `whole`, drops what is out of view and splits a patch while its error would show on screen.
 * Layer weights live as bytes in the data's maps, which `GetWeights` and `SetWeights` read and
 * write through the same walk.
 */
#include "engine/render/meshes/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/texture.h"

namespace mirelo {
namespace {

constexpr int kPatchSquares = 8;
constexpr int kGroundOrder = 10;

/// A grid of unit squares, with a skirt that hangs below its rim.
const MeshPtr& PatchMesh() {
    // Runs one step past the grid on each side, so 8 squares need 11 x 11 vertices. The outer ones
    // are clamped back onto the rim and lowered by 1, which makes the skirt; it covers gaps where
    // patches of different strides meet.
    static const MeshPtr patch = [] {
        auto mesh = std::make_shared<Mesh>();
        for (int z = -1; z <= kPatchSquares + 1; ++z) {
            for (int x = -1; x <= kPatchSquares + 1; ++x) {
                const Vec2i inside = glm::clamp(Vec2i(x, z), 0, kPatchSquares);
                mesh->positions.emplace_back(inside.x, inside == Vec2i(x, z) ? 0 : -1, inside.y);
            }
        }
        JoinGrid(*mesh, kPatchSquares + 3, kPatchSquares + 3);
        return mesh;
    }();
    return patch;
}

float Sample(const TerrainData& data, Vec2i at) {
    // Outside the field the nearest border sample is read, which lets callers ask for neighbours
    // without checking.
    at = glm::clamp(at, Vec2i(0), data.resolution - 1);
    return data.heights[at.y * data.resolution.x + at.x];
}

Vec2 CellSize(const TerrainData& data) {
    // There is one cell fewer than samples: 101 samples over 100 metres are 1 metre apart. Each
    // side needs at least two.
    return Vec2(data.size.x, data.size.z) / Vec2(data.resolution - 1);
}

/// The height at a sample when only every `stride`th is drawn.
float CoarseHeight(const TerrainData& data, Vec2i at, int stride) {
    // Follows the two triangles that `JoinGrid` makes of a square, split from (stride, 0) to (0,
    // stride), and starts from the corner of the half that `at` lies in. With stride 4, (3, 2) has
    // shares 0.75 and 0.5, which add up to more than 1. So it starts from (4, 4) and goes 0.5 of
    // the way towards (4, 0) and 0.25 towards (0, 4).
    const Vec2i low = at / stride * stride;
    const Vec2 share = Vec2(at - low) / static_cast<float>(stride);
    const bool farHalf = share.x + share.y > 1;
    const Vec2 toSides = farHalf ? 1.0f - Vec2(share.y, share.x) : share;
    const float corner = Sample(data, farHalf ? low + stride : low);
    return corner + (Sample(data, low + Vec2i(stride, 0)) - corner) * toSides.x +
           (Sample(data, low + Vec2i(0, stride)) - corner) * toSides.y;
}

TexturePtr NormalMap(const TerrainData& data) {
    Image image(data.resolution.x, data.resolution.y);
    for (int z = 0; z < image.height; ++z) {
        for (int x = 0; x < image.width; ++x) {
            // Lower minus higher neighbour, so the normal leans downhill. With cells of 1 metre
            // and heights of 3 and 1 on either side along x, the slope is 1 and the normal is
            // about (0.71, 0.71, 0), stored as (0.85, 0.85, 0.5).
            const Vec2 fall(Sample(data, {x - 1, z}) - Sample(data, {x + 1, z}),
                            Sample(data, {x, z - 1}) - Sample(data, {x, z + 1}));
            const Vec2 slope = fall / (2.0f * CellSize(data));
            const Vec3 packed = Normalized(Vec3(slope.x, 1, slope.y)) * 0.5f + 0.5f;
            image.SetPixel(x, z, {packed.x, packed.y, packed.z});
        }
    }
    return Texture::FromImage(image);
}

/// A layer to a column. Green ones are mottled like a meadow.
Mat4 LayerColors(const TerrainData& data, std::size_t map) {
    Mat4 colors(0);
    for (std::size_t i = 0; i < kLayersPerMap && map * kLayersPerMap + i < data.layers.size(); ++i) {
        const Color color = data.layers[map * kLayersPerMap + i].color;
        // Alpha is no opacity here but the mark for mottling, 1 or 0. Columns past the last layer
        // stay zero.
        colors[i] = color.WithAlpha(color.g > color.r && color.g > color.b).Rgba();
    }
    return colors;
}

/// Calls `visit` with each weight of the rectangle that lies on the maps, and its byte there.
template <class Visit>
void VisitWeights(TerrainData& data, Vec2i corner, LayerWeights& weights, Visit visit) {
    for (int layer = 0; layer < std::min<int>(weights.layerCount, data.layers.size()); ++layer) {
        Image& map = data.layerMaps[layer / kLayersPerMap];
        // A corner of (-2, 0) with a width of 4 visits only x 0 and 1 of the map, which are
        // columns 2 and 3 of the weights.
        const Vec2i from = glm::max(corner, 0), to = glm::min(corner + weights.size, Vec2i(map.width, map.height));
        for (int z = from.y; z < to.y; ++z)
            for (int x = from.x; x < to.x; ++x)
                visit(weights.At(x - corner.x, z - corner.y, layer),
                      map.rgba[(z * map.width + x) * kLayersPerMap + layer % kLayersPerMap]);
    }
}

}  // namespace

Terrain::Terrain(std::shared_ptr<TerrainData> data) : data(std::move(data)) {
    shadows = ShadowCasting::Off;
}

Vec2i Terrain::LayerMapSize() const {
    return data->layerMaps.empty() ? Vec2i(0) : Vec2i(data->layerMaps[0].width, data->layerMaps[0].height);
}

LayerWeights Terrain::GetWeights(Vec2i corner, Vec2i size) const {
    LayerWeights weights{glm::max(size, 0), static_cast<int>(data->layers.size())};
    // The new values start at 0, and that is what cells off the maps keep.
    weights.values.resize(weights.size.x * weights.size.y * weights.layerCount);
    VisitWeights(*data, corner, weights, [](float& weight, std::uint8_t byte) { weight = byte / 255.0f; });
    return weights;
}

void Terrain::SetWeights(Vec2i corner, LayerWeights weights) {
    VisitWeights(*data, corner, weights,
                 [](float weight, std::uint8_t& byte) { byte = RoundToInt(Clamp01(weight) * 255); });
    // Textures not made yet need no update, since `LayerTexture` makes them from the bytes as they
    // are by then.
    for (std::size_t map = 0; map < layerTextures.size(); ++map) layerTextures[map]->SetImage(data->layerMaps[map]);
}

std::vector<float> Terrain::NormalizedHeights() const {
    std::vector<float> heights = data->heights;
    // Stored heights already include the origin: with an origin of -10 and a size of 50, a height
    // of 15 becomes 0.5. A terrain of no height gives 0 rather than dividing by zero.
    for (float& height : heights) height = data->size.y > 0 ? (height - data->origin.y) / data->size.y : 0;
    return heights;
}

const TexturePtr& Terrain::HeightTexture() {
    if (!heightTexture) heightTexture = Texture::FromFloats(data->resolution, NormalizedHeights());
    return heightTexture;
}

const TexturePtr& Terrain::LayerTexture(std::size_t index) {
    // All are made together, so their order matches the data's maps. An index past the last one
    // throws.
    if (layerTextures.empty())
        for (const Image& map : data->layerMaps) layerTextures.push_back(Texture::FromImage(map));
    return layerTextures.at(index);
}

Terrain::Patch Terrain::Measure(Vec2i corner, int stride) const {
    Patch patch{corner, stride};
    const Vec2i end = glm::min(corner + kPatchSquares * stride, data->resolution - 1);
    // Looks at the samples that the next finer level would add and measures how far the coarse
    // triangles miss them. At stride 1 there is no finer level, so the error stays 0 and the
    // recursion ends.
    const int half = stride / 2, step = std::max(half, 1);
    const Vec2 cell = CellSize(*data);
    for (int z = corner.y; z <= end.y; z += step) {
        for (int x = corner.x; x <= end.x; x += step) {
            const float height = Sample(*data, {x, z});
            patch.bounds.Include(Vec3(data->origin.x + x * cell.x, height, data->origin.z + z * cell.y));
            if (half > 0) patch.error = std::max(patch.error, std::abs(height - CoarseHeight(*data, {x, z}, stride)));
        }
    }
    if (half == 0) return patch;

    for (const Vec2i& quarter : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
        const Vec2i start = corner + quarter * kPatchSquares * half;
        // The tree is square but the field need not be. With 33 x 17 samples the root has stride
        // 4, and the two quarters that start at z 16 have no squares left to cover.
        if (start.x >= end.x || start.y >= end.y) continue;
        const Patch& finer = patch.quarters.emplace_back(Measure(start, half));
        // A patch never claims less error than its quarters, so a bump that only a fine level
        // shows still makes the coarse ones split. Their bounds are taken in as well, with the
        // samples that this level stepped over.
        patch.error = std::max(patch.error, finer.error);
        patch.bounds.Include(finer.bounds);
    }
    return patch;
}

void Terrain::Prepare() {
    // Doubling from 1 keeps the stride a power of two, so halving it in `Measure` lands on 1
    // exactly.
    int stride = 1;
    while (kPatchSquares * stride < std::max(data->resolution.x, data->resolution.y) - 1) stride *= 2;
    whole = std::make_unique<Patch>(Measure({0, 0}, stride));

    if (!material) material = Material::Create("terrain");
    material->SetTexture("_Heights", HeightTexture());
    material->SetTexture("_Normals", NormalMap(*data));
    material->SetVector("_TerrainOrigin", data->origin);
    material->SetVector("_TerrainSize", data->size);
    for (std::size_t map = 0; map < data->layerMaps.size(); ++map) {
        material->SetTexture("_Weights" + std::to_string(map), LayerTexture(map));
        material->SetMatrix("_LayerColors" + std::to_string(map), LayerColors(*data, map));
    }
}

void Terrain::SubmitPatch(const Patch& patch, DrawList& list) const {
    // Skips the quarters too, which is sound because a patch's bounds enclose theirs.
    if (!list.See(*this, patch.bounds).picture) return;
    if (!patch.quarters.empty() && list.Pixels(patch.error, list.DistanceTo(patch.bounds)) > pixelError) {
        for (const Patch& quarter : patch.quarters) SubmitPatch(quarter, list);
        return;
    }
    DrawItem item = list.ItemFor(*this, PatchMesh(), patch.bounds);
    // The mesh is the same for all patches, so the stride and the corner travel with the item.
    item.matrix[0][0] = static_cast<float>(patch.stride);
    item.instance = Vec4(0, 1, patch.corner);
    item.order = kGroundOrder;
    list.Add(std::move(item), {});
}

void Terrain::Submit(DrawList& list) {
    if (!list.camera) return;
    if (!whole) Prepare();
    // Set on every call, so a changed distance shows at once, unlike the values that `Prepare`
    // sets.
    material->SetFloat("_BasemapDistance", basemapDistance);
    SubmitPatch(*whole, list);
}

}  // namespace mirelo
