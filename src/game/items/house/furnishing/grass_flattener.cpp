/*
 * Repaints the terrain's layer weights under a box, from grass to dirt below placed furniture and
 * back. Painting goes one way throughout: the box's world bounds become a rectangle of layer-map
 * texels, whose weights are read, changed one texel at a time and written back. The yard's own
 * weights are taken once at creation, and RestoreGrass writes them back whole.
 */
#include "game/items/house/furnishing/grass_flattener.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/layers.h"

namespace mirelo {

// Before a saved game's furniture has left its marks.
void GrassFlattener::OnCreate() {
    const auto [corner, size] = FootprintOf(*yardCollider);
    defaultGrass = terrain->GetWeights(corner, size);
}

Vec3 GrassFlattener::getTerrainRelativeAlphaPosition(Vec3 point) const {
    // The world's z becomes the map's y: halfway along x and a quarter along z, on a map of 512 by
    // 512, gives (256, 128).
    const Vec3 share = (point - terrain->Data().origin) / terrain->Data().size;
    return {Vec2(share.x, share.z) * Vec2(terrain->LayerMapSize()), 0};
}

GrassFlattener::Footprint GrassFlattener::FootprintOf(const BoxCollider& box) const {
    const Bounds bounds = box.WorldBounds();
    // Both corners are cut down to whole texels and the far one is left out: from 10.2 to 14.9
    // gives corner 10 and size 4.
    const Vec2i from(getTerrainRelativeAlphaPosition(bounds.min));
    const Vec2i to(getTerrainRelativeAlphaPosition(bounds.max));
    return {from, to - from};
}

template <class Change>
void GrassFlattener::ChangeTexels(const BoxCollider& box, Change change) {
    const auto [corner, size] = FootprintOf(box);
    LayerWeights weights = terrain->GetWeights(corner, size);
    // The changes index straight into a texel's layers, so a terrain without a grass layer is left
    // as it is.
    if (weights.layerCount <= ground::kGrass) return;
    for (int z = 0; z < weights.size.y; ++z)
        for (int x = 0; x < weights.size.x; ++x) change(&weights.At(x, z, 0));
    terrain->SetWeights(corner, std::move(weights));
}

std::vector<GrassObject>::iterator GrassFlattener::Find(const SceneObject& go) {
    return std::ranges::find_if(objects, [&go](const GrassObject& object) { return object.go == &go; });
}

void GrassFlattener::RemoveObject(const SceneObject& go) {
    if (const auto found = Find(go); found != objects.end()) objects.erase(found);
}

void GrassFlattener::Paint(const SceneObject& go, bool place) {
    if (const auto found = Find(go); found != objects.end()) PaintTerrain(*found, place);
}

void GrassFlattener::ApplyAll() {
    for (GrassObject& object : objects)
        if (object.go) PaintTerrain(object, true);
}

void GrassFlattener::PaintTerrain(GrassObject& obj, bool place) {
    const auto* box = obj.go->Get<BoxCollider>();
    if (!box) return;
    ChangeTexels(*box, [&](float* layers) {
        if (place) {
            obj.grass = layers[ground::kGrass];
            obj.dirt = layers[ground::kPath];
        }
        // The two weights add up to 1 on placing: a strength of 0.75 leaves 0.25 of grass.
        layers[ground::kGrass] = place ? 1 - dirtStrength : obj.grass;
        layers[ground::kPath] = place ? dirtStrength : obj.dirt;
    });
}

void GrassFlattener::RestoreGrass() {
    // The size comes with the saved weights, but the corner is worked out anew, so the yard's
    // collider must stand where it stood at creation.
    terrain->SetWeights(FootprintOf(*yardCollider).corner, defaultGrass);
}

void GrassFlattener::RemoveGrass() {
    ChangeTexels(*yardCollider, [](float* layers) {
        layers[ground::kRock] = layers[ground::kGrass] = 0;
        layers[ground::kPath] = 1;
    });
}

}  // namespace mirelo
