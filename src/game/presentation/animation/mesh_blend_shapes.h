#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace mirelo {

class SkinnedMeshRenderer;

/// The blend-shape weights of one mesh, 0 to 100. A model has a renderer for each of its materials: `mesh` is any one
/// of them, and what is applied to it reaches the others too.
class MeshBlendShapes {
public:
    std::string NameID;
    Ref<SkinnedMeshRenderer> mesh;
    /// Empty stands for no weights yet.
    std::vector<float> blendShapes;
    /// For each body shape, this mesh's shape of the same name, or -1.
    std::vector<int> syncShapes;

    bool HasBlendShapes() const;
    /// Takes `sMesh` when it has no mesh, then applies its weights, if it has any. Weights of the wrong length are
    /// zeroed.
    void UpdateBlendShapes(SkinnedMeshRenderer* sMesh);
    /// Applies only the weights from `start` up to, but not including, `end`; missing weights are made.
    void UpdateBlendShapes(SkinnedMeshRenderer* sMesh, int start, int end);
    std::vector<float> GetBlendShapeValues() const;
    void SetRandom();
    /// These two change the mesh, but not `blendShapes`.
    void SetBlendShape(std::string_view name, float value) const;
    void SetBlendShape(int index, float value) const;
};

}  // namespace mirelo
