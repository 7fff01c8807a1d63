#pragma once

#include "game/presentation/animation/mesh_blend_shapes.h"

namespace mirelo {

/// Named presets, such as a face's expressions, for one mesh.
class ScriptableBlendShapes : public Object {
public:
    Ref<SkinnedMeshRenderer> sourceMesh;
    std::vector<MeshBlendShapes> Shapes;
    /// Every preset is made random when the profile is loaded.
    bool random = false;
    /// The preset that the editor shows.
    MeshBlendShapes editing;

    /// Call once the fields are filled.
    void OnLoaded();
    void RandomShapes();
    void UpdateBlendShapes();
    void SetBlendShape(std::string_view name, float value) const;
    void SetBlendShape(int index, float value) const;
};

}  // namespace mirelo
