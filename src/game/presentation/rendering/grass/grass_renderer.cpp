/*
 * Finds what the grid travels with, passes the terrain's layout to a material and queues the grid
 * as one draw of many copies, skipped when the list does not see the bounds that the derived class
 * reports.
 */
#include "game/presentation/rendering/grass/grass_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/meshes/terrain.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr int kGrassOrder = 5;  // after what stands in it, before the ground

}  // namespace

SceneObject* GrassRenderer::FindFollowTarget() {
    if (const my_Cam* cam = MireloGlobal::cam()) return &cam->Owner();
    const Camera* main = Camera::Main();
    return main ? &main->Owner() : nullptr;
}

void GrassRenderer::DescribeTerrain(Material& target) const {
    const TerrainData& data = terrain->Data();
    // Turns metres into shares of the terrain: a 200 m side gives 0.005 a metre.
    target.SetVector("hmScale", Vec2(1 / data.size.x, 1 / data.size.z));
    target.SetVector("terrainSize", data.size);
    target.SetVector("terrainPosition", data.origin);
    target.SetTexture("_TerrainSplatMap", terrain->LayerTexture(0));
}

void GrassRenderer::SubmitGrid(DrawList& list, const MeshPtr& blades, const Material& paint, int gridSize,
                               InstanceRecords records) const {
    if (!list.See(*this, WorldBounds()).picture) return;
    // A grid of 100 a side asks for 10000 copies. The list gets the material's address, so `paint`
    // must outlive the draw.
    list.Add({.mesh = blades,
              .material = &paint,
              .copies = gridSize * gridSize,
              .records = std::move(records),
              .order = kGrassOrder},
             {});
}

}  // namespace mirelo
