#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/presentation/animation/mesh_blend_shapes.h"

namespace mirelo {

/// Holds a body's shape, and keeps its clothes in the same shape. A model has a renderer for each of its materials:
/// register any one of them.
class BlendShapeSync : public Component {
public:
    /// Shows only after `UpdateAll`.
    void UpdateShape(int index, float weight);
    void UpdateAll();
    void AddObject(SkinnedMeshRenderer& mesh);
    void RemoveObject(const SkinnedMeshRenderer& mesh);
    const std::vector<float>& GetAllShapes() const { return current.blendShapes; }
    /// Weights of another length than the body has shapes count as all zero.
    void SetAllShapes(std::vector<float> weights);
    void CreateRandom();
    /// Registers every other skinned mesh below the body's parent, in place of those it had.
    void UpdateClothes();

    void OnFirstFrame() override;

    /// Takes a new random shape every `randomDelay` seconds.
    bool randomBody = false;
    float randomDelay = 1;
    /// How many of the leading shapes are the body's own. The rest reach only the clothes.
    int randomIndex = 0;
    std::vector<Ref<SkinnedMeshRenderer>> Clothes;
    std::vector<MeshBlendShapes> sClothes;
    /// The body.
    MeshBlendShapes current;
    Ref<SkinnedMeshRenderer> undies;

private:
    void Register(SkinnedMeshRenderer& mesh);
    Routine KeepRandomising();
};

}  // namespace mirelo
