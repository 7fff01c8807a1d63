/*
 * Gathers triangles from a compute kernel, turns them into a mesh, and draws it once with its own
 * copy of `mat`. `Build` goes in order: kernel support, follow target, mesh, material. The late
 * frame snaps the position to the terrain's cells, sends it to the shader and moves the draw's box
 * along. `shells` marks the built state; disabling lets go of it, and `released` has the next
 * enable build again.
 */
#include "game/presentation/rendering/grass/grass_procedural.h"

#include "engine/assets/mesh.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/terrain.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr int kGroupSide = 8;
// Ten: three corners of three floats, then the layer, which `ShellMesh` reads from the last place.
constexpr int kFloatsPerTri = sizeof(GrassProcedural::Tri) / sizeof(float);
constexpr float kShellsHeadroomMetres = 1;  // above the ground's highest point under them, for the draw's box

/// The triangles that the kernel gathered, as a mesh whose first texture coordinate is each corner's layer.
MeshPtr ShellMesh(const std::vector<float>& gathered) {
    auto mesh = std::make_shared<Mesh>();
    // A record cut short at the end is left out.
    for (std::size_t first = 0; first + kFloatsPerTri <= gathered.size(); first += kFloatsPerTri) {
        const float layer = gathered[first + kFloatsPerTri - 1];
        for (int corner = 0; corner < 3; ++corner) {
            // Taken before the corner is added, so it is that corner's own number; no corners are
            // shared between triangles.
            mesh->indices.push_back(mesh->positions.size());
            const float* at = &gathered[first + 3 * corner];
            mesh->positions.emplace_back(at[0], at[1], at[2]);
            mesh->uvs.emplace_back(layer, 0);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void GrassProcedural::ComputeMesh() {
    Material kernel(compute);
    kernel.SetInt("size", size);
    kernel.SetInt("Layers", Layers);
    kernel.SetInt("minLayers", minimumLayers);
    kernel.SetFloat("layerFade", layerFade);
    kernel.SetVector("Extent", Extent);
    // Room for two triangles in each cell of each layer: 8 x 8 cells and 10 layers come to 1280
    // triangles, or 12800 floats. The division into groups drops a remainder, so 20 cells a side
    // would get 2 groups, not 2.5.
    const std::vector<float> tris =
        Use<Graphics>().Gather(kernel, Vec2i(size / kGroupSide), size * size * Layers * 2 * kFloatsPerTri);
    triangleCount = static_cast<int>(tris.size() / kFloatsPerTri);
    shells = ShellMesh(tris);
}

void GrassProcedural::UpdateMaterial() {
    material = mat->Clone();
    DescribeTerrain(*material);
    // Read back from what `DescribeTerrain` has just set.
    hmScale = material->GetVector("hmScale");
    const std::pair<PropertyId, float> numbers[] = {{"_size", size},
                                                    {"_Layers", Layers},
                                                    {"_layerSpacing", layerSpacing},
                                                    {"_PatternScale", PatternScale},
                                                    {"_Intensity", GrassPatternIntensity},
                                                    {"_Occlusion", Occlusion},
                                                    {"_windScale", WindScale},
                                                    {"_windIntensity", WindIntensity},
                                                    {"_texFade1", TextureFade1},
                                                    {"_texFade2", TextureFade2}};
    for (const auto& [name, value] : numbers) material->SetFloat(name, value);
    material->SetVector("targetPos", targetPos);
    material->SetVector("Extent", Extent);
    material->SetMatrix("_LocalToWorld", Owner().WorldMatrix());
    material->SetMatrix("_WorldToLocal", glm::inverse(Owner().WorldMatrix()));
    material->SetColor("_Color", GrassColor);
    material->SetTexture("_TerrainHeightmapTexture", terrain->HeightTexture());
}

void GrassProcedural::SetLayers(int layers) {
    Layers = layers;
    // Until there are shells the count is merely kept, and `Build` uses it.
    if (!IsBuilt()) return;
    ComputeMesh();
    material->SetFloat("_Layers", Layers);
}

void GrassProcedural::Build() {
    // Comes before anything is built, so `IsBuilt` stays false on such a device.
    if (!Use<Graphics>().Supports(*compute)) return Owner().SetActive(false);
    // Where the eye rests: most of the cells lie between the camera and the player, and round the player.
    const char_controller* player = MireloGlobal::player();
    if (!followTarget) followTarget = player ? &player->Owner() : FindFollowTarget();
    ComputeMesh();
    UpdateMaterial();
}

void GrassProcedural::OnEnable() {
    Renderer::OnEnable();
    // True only after a disable that dropped shells; the first enable leaves the building to the
    // first frame.
    if (std::exchange(released, false)) Build();
}

void GrassProcedural::OnDisable() {
    Renderer::OnDisable();
    released = std::exchange(shells, nullptr) != nullptr;
    active = false;
}

void GrassProcedural::OnLateFrame() {
    active = IsBuilt() && followTarget && terrain->WorldBounds().Contains(followTarget->Position());
    if (!active) return;
    // Whole cells from the terrain's corner, so that the layers lie on its triangles.
    const Vec3 origin = terrain->Data().origin, followed = followTarget->Position();
    // With the terrain starting at 0.25 and 1 m cells, 3.4 lies 3.15 cells along, which rounds to
    // 3 and gives 3.25.
    const auto corner = [](float at, float start, float cell) { return start + Round((at - start) / cell) * cell; };
    targetPos = {corner(followed.x, origin.x, Extent.x), 0, corner(followed.z, origin.z, Extent.y)};
    material->SetVector("targetPos", targetPos);
    if (const char_controller* player = MireloGlobal::player())
        material->SetVector("_playerPos", player->Owner().Position());
    const Bounds ground = terrain->WorldBounds();
    // Eight cells of 1 m reach 4 m either way. `Extent.y` is the cell's length along z.
    const Vec2 half = 0.5f * static_cast<float>(size) * Extent;
    bounds = {Vec3(targetPos.x - half.x, ground.min.y, targetPos.z - half.y),
              Vec3(targetPos.x + half.x, ground.max.y + kShellsHeadroomMetres, targetPos.z + half.y)};
}

void GrassProcedural::Submit(DrawList& list) {
    if (Wanted(list, active) && IsBuilt()) SubmitGrid(list, shells, *material, 1);
}

}  // namespace mirelo
