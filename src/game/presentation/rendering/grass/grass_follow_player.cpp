/*
 * Sets up from the terrain and a bounding box, then each late frame tests the follow target
 * against that box and, when it is inside, hands the shader the positions that the grid is laid
 * out from. `Submit` relies on the `drawing` flag from that test. Holding `safeHeightmap` is what
 * counts as being built, so disabling drops it and enabling sets up again.
 */
#include "game/presentation/rendering/grass/grass_follow_player.h"

#include "engine/physics/collider.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/texture.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kBoxLiftMetres = 10;

// A 512 x 256 texture gives (1/512, 1/256, 512, 256).
Vec4 TexelSize(Vec2 size) {
    return {1.0f / size, size};
}

}  // namespace

void GrassFollowPlayer::OnEnable() {
    Renderer::OnEnable();
    if (!IsBuilt()) Setup();
}

void GrassFollowPlayer::OnDisable() {
    Renderer::OnDisable();
    drawing = false;
    safeHeightmap = nullptr;
    if (material) material->Remove("_TerrainHeightmapTexture");
}

void GrassFollowPlayer::Setup() {
    const Bounds ground = terrain->WorldBounds();
    boxBounds = bounds = Bounds::Around(ground.Center() + kUp * kBoxLiftMetres, ground.Size());
    if (boundsBox) {
        // The box is active just while its bounds are read, and ends switched off whatever it was
        // before.
        boundsBox->Owner().SetActive(true);
        boxBounds = boundsBox->WorldBounds();
        boundsBox->Owner().SetActive(false);
    }
    followTarget = FindFollowTarget();
    // The ground's own, which the other grass and the ground itself draw with too.
    if (!safeHeightmap) safeHeightmap = terrain->HeightTexture();
    UpdateMatNoCompute();
}

void GrassFollowPlayer::UpdateMatNoCompute() {
    // The draw's box travels with the target and keeps its size; `boxBounds`, which decides
    // whether to draw, stays put.
    if (followTarget) bounds = Bounds::Around(followTarget->Position(), bounds.Size());
    const TerrainData& data = terrain->Data();
    DescribeTerrain(*material);
    material->SetFloat("_Spacing", spacing);
    material->SetInt("_gridSize", gridSize);
    // Samples stand at both ends, so a 100 m side with 101 of them has 1 m cells. The z step is
    // negative.
    material->SetVector("Extent", Vec2(data.size.x, -data.size.z) / Vec2(data.resolution - 1));
    material->SetTexture("_TerrainHeightmapTexture", safeHeightmap);
    if (const char_controller* player = MireloGlobal::player())
        material->SetVector("_playerPos", player->Owner().Position());
    material->SetVector("_TerrainHeightmapTexture_TexelSize", TexelSize(data.resolution));
    material->SetVector("_TerrainSplatMap_TexelSize", TexelSize(terrain->LayerMapSize()));
    material->SetMatrix("_LocalToWorld", Owner().WorldMatrix());
    material->SetMatrix("_WorldToLocal", glm::inverse(Owner().WorldMatrix()));
}

void GrassFollowPlayer::OnLateFrame() {
    drawing = render && followTarget && boxBounds.Contains(followTarget->Position());
    if (!drawing) return;
    UpdateMatNoCompute();
    const Vec3 lead = followTarget->Position() + followTarget->Forward() * cameraLead.x;
    material->SetVector("leadPos", lead);
    // Relative to the terrain's origin, while `leadPos` is in the world.
    material->SetVector("targetPos", lead - terrain->Data().origin);
    material->SetFloat("_CullFarStart", sproutDistance.x);
}

void GrassFollowPlayer::Submit(DrawList& list) {
    if (Wanted(list, drawing) && IsBuilt()) SubmitGrid(list, mesh, *material, gridSize);
}

}  // namespace mirelo
