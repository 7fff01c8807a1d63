/*
 * Fills a square of records, each with a place and a random number, and draws a copy of the mesh
 * for each of them. The records then stay as they are; while there is a follow target, every frame
 * sends the shader an offset in whole steps instead. Disabling drops the records, and `released`
 * makes the next enable fill them again.
 */
#include "game/presentation/rendering/grass/mobile_grass_spawner.h"

#include "engine/assets/mesh.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/meshes/terrain.h"

namespace mirelo {
namespace {

// Reaches this far either way, so the draw's box is 20 km a side around the target.
constexpr float kDrawExtentMetres = 10000;
constexpr int kFramesBetweenReports = 60;

template <int N>
std::string Text(glm::vec<N, float> vector) {
    std::string text;
    // Gives "(1.00, 2.50)" for a vector of 1 and 2.5.
    for (int i = 0; i < N; ++i) text += fmt::format("{}{:.2f}", i ? ", " : "(", vector[i]);
    return text + ")";
}

}  // namespace

void MobileGrassSpawner::OnEnable() {
    Renderer::OnEnable();
    if (std::exchange(released, false)) InitializeBuffers();
}

void MobileGrassSpawner::OnDisable() {
    Renderer::OnDisable();
    released = std::exchange(positionBuffer, nullptr) != nullptr;
}

void MobileGrassSpawner::InitializeBuffers() {
    // A stream of its own, so that the grass option does not change the game.
    Random random;
    auto records = std::make_shared<std::vector<Vec4>>();
    // z runs fastest, so record k stands in row k / gridSize along x. 300 a side at 0.2 m makes
    // 90000 records, the last at 59.8 m on both axes.
    for (int i = 0; i < gridSize; ++i)
        for (int j = 0; j < gridSize; ++j) records->emplace_back(spacing * i, 0, spacing * j, random.Value());
    positionBuffer = records;

    // Must come before `LogSetUp`, which reads `hmScale` back from the material.
    DescribeTerrain(*grassMaterial);
    grassMaterial->SetInt("positionBuffer", 1);
    grassMaterial->SetFloat("_Spacing", spacing);
    grassMaterial->SetInt("_gridSize", gridSize);
    grassMaterial->SetTexture("_TerrainHeightmapTexture", terrain->HeightTexture());
    renderBounds = terrain->WorldBounds();
    LogSetUp();
}

void MobileGrassSpawner::LogSetUp() const {
    LogDebug("[GRASS DEBUG] Total Population: {}", positionBuffer->size());
    // `front` and `back` need at least one record.
    if (positionBuffer->empty()) return;
    LogDebug("[GRASS DEBUG] Sample Position [0]: {}", Text(positionBuffer->front()));
    LogDebug("[GRASS DEBUG] Sample Position [Last]: {}", Text(positionBuffer->back()));
    LogDebug("[GRASS DEBUG] Terrain World Pos: {}, HM Scale: {}", Text(terrain->Data().origin),
             Text(Vec2(grassMaterial->GetVector("hmScale"))));
    LogDebug("[CRITICAL DEBUG] Mesh Index Count (Args 0): {}", grassMesh->indices.size());
    LogDebug("[CRITICAL DEBUG] Mesh Base Vertex (Args 3): 0");
}

void MobileGrassSpawner::OnFrame() {
    Vec3 targetPos;
    if (followTarget) {
        const Vec3 lead = followTarget->Position() + followTarget->Forward() * cameraLeadDistance;
        // Centres the grid in whole steps: a lead of 30.07 m is 150.35 steps, rounds to 150, and
        // less half of 300 leaves a corner at 0.
        const auto corner = [this](float middle) { return (Round(middle / spacing) - 0.5f * gridSize) * spacing; };
        targetPos = {corner(lead.x), 0, corner(lead.z)};
        grassMaterial->SetVector("leadPos", lead);
        grassMaterial->SetVector("targetPos", targetPos);
        renderBounds = Bounds::Around(followTarget->Position(), Vec3(2 * kDrawExtentMetres));
    }
    if (Time::Frame() % kFramesBetweenReports != 0) return;
    LogDebug("[GRASS DEBUG] Bounding Box Center: {}, Size: {}", Text(renderBounds.Center()), Text(renderBounds.Size()));
    LogDebug("[GRASS DEBUG] TargetPos (Grid Offset): {}", Text(targetPos));
}

void MobileGrassSpawner::Submit(DrawList& list) {
    if (positionBuffer) SubmitGrid(list, grassMesh, *grassMaterial, gridSize, positionBuffer);
}

}  // namespace mirelo
