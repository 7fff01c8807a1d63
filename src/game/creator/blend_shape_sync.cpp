/*
 * Holds the body's blend shape weights and copies them to its registered garments by shape name.
 * Changes gather in current, and UpdateAll writes them to the body and then to each garment.
 * AddObject, SetAllShapes and CreateRandom call it themselves, while UpdateShape and UpdateClothes
 * leave that to the caller.
 */
#include "game/creator/blend_shape_sync.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void BlendShapeSync::OnFirstFrame() {
    if (undies) AddObject(*undies);
    if (randomBody) StartRoutine(KeepRandomising());
}

void BlendShapeSync::UpdateShape(int index, float weight) {
    current.blendShapes.at(index) = weight;
}

void BlendShapeSync::UpdateAll() {
    current.UpdateBlendShapes(current.mesh, 0, randomIndex);
    const auto& shapes = current.mesh->mesh->blendShapes;
    for (std::size_t shape = 0; shape < shapes.size(); ++shape)
        for (const MeshBlendShapes& garment : sClothes)
            garment.SetBlendShape(shapes[shape].name, current.blendShapes[shape]);
}

void BlendShapeSync::Register(SkinnedMeshRenderer& mesh) {
    MeshBlendShapes& garment = sClothes.emplace_back();
    garment.mesh = mesh;
    garment.NameID = mesh.Owner().name;
    garment.blendShapes = garment.GetBlendShapeValues();
    // One entry for each shape of the body, in the body's order, so the body's mesh must be set
    // before anything is registered.
    for (const auto& shape : current.mesh->mesh->blendShapes)
        garment.syncShapes.push_back(mesh.BlendShapeIndex(shape.name));
}

void BlendShapeSync::AddObject(SkinnedMeshRenderer& mesh) {
    Register(mesh);
    UpdateAll();
}

void BlendShapeSync::RemoveObject(const SkinnedMeshRenderer& mesh) {
    const auto last = std::find_if(sClothes.rbegin(), sClothes.rend(),
                                   [&mesh](const MeshBlendShapes& garment) { return garment.mesh == &mesh; });
    // Searching from the back drops the latest registration of a mesh that was added twice and
    // leaves the earlier one. The base of the next reverse iterator points at the element found.
    if (last != sClothes.rend()) sClothes.erase(std::next(last).base());
}

void BlendShapeSync::SetAllShapes(std::vector<float> weights) {
    current.blendShapes = std::move(weights);
    for (float& weight : current.blendShapes) weight = Clamp(weight, 0, SkinnedMeshRenderer::kFullWeight);
    UpdateAll();
}

void BlendShapeSync::CreateRandom() {
    constexpr int kTop = static_cast<int>(SkinnedMeshRenderer::kFullWeight);
    // Shapes from randomIndex on keep their weights. An index past the end of the weights throws
    // in UpdateShape.
    for (int shape = 0; shape < randomIndex; ++shape) UpdateShape(shape, static_cast<float>(Rng().Range(0, kTop)));
    UpdateAll();
}

void BlendShapeSync::UpdateClothes() {
    Clothes.clear();
    sClothes.clear();
    for (auto* mesh : current.mesh->Owner().Parent()->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        if (mesh == current.mesh) continue;
        Clothes.emplace_back(mesh);
        Register(*mesh);
    }
}

Routine BlendShapeSync::KeepRandomising() {
    // The flag is tested before the wait, so clearing it during the delay still lets one last
    // shape through.
    while (randomBody) {
        co_await Seconds(randomDelay);
        CreateRandom();
    }
}

}  // namespace mirelo
