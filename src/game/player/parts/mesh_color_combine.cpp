/*
 * Merges the meshes under `parent` into a new one: Combine copies each piece in through Append,
 * switches its object off and then shows the result on its own object. MeshCollides is a separate
 * check that only logs.
 */
#include "game/player/parts/mesh_color_combine.h"

#include "engine/assets/mesh.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

void Append(Mesh& whole, const Mesh& piece) {
    // Has to run before the positions are added, as their count so far is the shift: with 100
    // there, index 2 becomes 102.
    for (const std::uint32_t index : piece.indices) whole.indices.push_back(index + whole.positions.size());
    for (std::size_t i = 0; i < piece.positions.size(); ++i) {
        whole.positions.push_back(piece.positions[i]);
        // Defaults stand in for what a piece lacks, so that every array stays as long as the
        // positions.
        whole.normals.push_back(piece.normals.empty() ? kUp : piece.normals[i]);
        whole.uvs.push_back(piece.uvs.empty() ? Vec2() : piece.uvs[i]);
        whole.colors.push_back(piece.colors.empty() ? kWhite : piece.colors[i]);
    }
}

}  // namespace

void MeshColorCombine::Combine() {
    auto whole = std::make_shared<Mesh>();
    for (MeshRenderer* piece : parent->GetAllInChildren<MeshRenderer>()) {
        if (piece->mesh) Append(*whole, *piece->mesh);
        piece->Owner().SetActive(false);
    }
    whole->RecalculateBounds();
    MeshRenderer& renderer = Owner().Require<MeshRenderer>();
    renderer.mesh = whole;
    renderer.lods.clear();
    // Comes after the loop, which switches this object off too if its renderer is under `parent`.
    Owner().SetActive(true);
}

void MeshColorCombine::MeshCollides() {
    for (const MeshCollider* collider : FindComponents<MeshCollider>())
        if (!collider->mesh) LogInfo("[MeshColorCombine] mesh collider without a mesh: {}", collider->Owner().Path());
}

}  // namespace mirelo
