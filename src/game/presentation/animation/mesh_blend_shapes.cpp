/*
 * Keeps a list of weights for one mesh and writes them to every renderer of its model. All writes
 * pass through Apply, which expects a valid index; its callers check the range first. Recorded
 * weights and the mesh can differ until UpdateBlendShapes writes the list out again.
 */
#include "game/presentation/animation/mesh_blend_shapes.h"

#include <algorithm>
#include <climits>

#include "engine/math/random.h"
#include "engine/render/meshes/spawn_model.h"

namespace mirelo {
namespace {

constexpr int kRandomWeightTop = 100;

void Apply(SkinnedMeshRenderer& mesh, int index, float weight) {
    mesh.SetBlendShapeWeight(index, weight);
    const auto* model = mesh.Owner().GetInParents<ModelInstance>();
    if (!model) return;
    for (MeshRenderer* renderer : model->renderers) {
        auto* piece = ComponentAs<SkinnedMeshRenderer>(renderer);
        // The other renderers are addressed by name, so their shapes need not have the same
        // indices as this mesh's.
        if (piece && piece != &mesh) piece->SetBlendShapeWeight(mesh.mesh->blendShapes[index].name, weight);
    }
}

}  // namespace

bool MeshBlendShapes::HasBlendShapes() const {
    return mesh && mesh->BlendShapeCount() > 0;
}

void MeshBlendShapes::UpdateBlendShapes(SkinnedMeshRenderer* sMesh) {
    if (!mesh) mesh = sMesh;
    if (!blendShapes.empty()) UpdateBlendShapes(sMesh, 0, INT_MAX);
}

void MeshBlendShapes::UpdateBlendShapes(SkinnedMeshRenderer* sMesh, int start, int end) {
    if (!mesh) mesh = sMesh;
    if (!mesh) return;
    if (NameID.empty()) NameID = mesh->Owner().name;
    const int count = mesh->BlendShapeCount();
    // A list of another length does not line up with this mesh's shapes, so all of it is dropped:
    // 40 weights on a mesh with 52 shapes become 52 zeros.
    if (std::ssize(blendShapes) != count) blendShapes.assign(count, 0);
    for (int i = std::max(start, 0); i < std::min(end, count); ++i) Apply(*mesh, i, blendShapes[i]);
}

std::vector<float> MeshBlendShapes::GetBlendShapeValues() const {
    std::vector<float> values;
    for (int i = 0; mesh && i < mesh->BlendShapeCount(); ++i) values.push_back(mesh->BlendShapeWeight(i));
    return values;
}

void MeshBlendShapes::SetRandom() {
    if (!HasBlendShapes()) return;
    // Goes by the recorded weights, so a preset whose list is still empty stays empty.
    for (int i = 0; i < std::ssize(blendShapes); ++i) {
        blendShapes[i] = static_cast<float>(Rng().Range(0, kRandomWeightTop));
        SetBlendShape(i, blendShapes[i]);
    }
}

void MeshBlendShapes::SetBlendShape(std::string_view name, float value) const {
    if (mesh) SetBlendShape(mesh->BlendShapeIndex(name), value);
}

// An index outside the mesh is ignored, which also covers a negative one from the lookup by name.
void MeshBlendShapes::SetBlendShape(int index, float value) const {
    if (mesh && index >= 0 && index < mesh->BlendShapeCount()) Apply(*mesh, index, value);
}

}  // namespace mirelo
