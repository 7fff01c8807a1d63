#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/presentation/animation/scriptable_blend_shapes.h"

namespace mirelo {

/// Makes presets from the weights of the mesh on its object. It is for authoring, and does nothing by itself in play.
class BlendShapeEditor : public Component {
public:
    std::string PresetName = "default";
    MeshBlendShapes current;
    std::shared_ptr<ScriptableBlendShapes> Profile;
    Ref<SkinnedMeshRenderer> currentMesh;

    /// Shows the profile's `editing` preset on the mesh.
    void Refresh();
    /// Stores the mesh's weights in every preset of that name, or in a new one.
    void SavePreset();

private:
    void FindMesh();
};

}  // namespace mirelo
