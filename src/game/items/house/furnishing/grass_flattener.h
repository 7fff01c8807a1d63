#pragma once

#include <vector>

#include "engine/render/meshes/terrain.h"
#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;

/// A piece that flattens grass, with the weights that were last found under it.
struct GrassObject {
    Ref<SceneObject> go;
    float grass = 0;
    float dirt = 0;
};

/// Turns the yard's grass to dirt under heavy furniture, and back.
class GrassFlattener : public Component {
public:
    void AddObject(SceneObject& go) { objects.push_back({go}); }
    /// Its footprint stays until the yard is restored.
    void RemoveObject(const SceneObject& go);
    void PlaceObject(const SceneObject& go) { Paint(go, true); }
    void PickupObject(const SceneObject& go) { Paint(go, false); }
    void ApplyAll();
    /// Makes the yard as it was when the scene began.
    void RestoreGrass();
    /// Makes the whole yard bare.
    void RemoveGrass();
    void PaintTerrain(GrassObject& obj, bool place);
    /// Where a point of the world lies on the layer maps, in x and y.
    Vec3 getTerrainRelativeAlphaPosition(Vec3 point) const;

    void OnCreate() override;

    Ref<Terrain> terrain;
    Ref<BoxCollider> yardCollider;
    float dirtStrength = 1;
    std::vector<GrassObject> objects;

private:
    struct Footprint {
        Vec2i corner;
        Vec2i size;
    };

    Footprint FootprintOf(const BoxCollider& box) const;
    std::vector<GrassObject>::iterator Find(const SceneObject& go);
    void Paint(const SceneObject& go, bool place);
    template <class Change>
    void ChangeTexels(const BoxCollider& box, Change change);

    LayerWeights defaultGrass;
};

}  // namespace mirelo
