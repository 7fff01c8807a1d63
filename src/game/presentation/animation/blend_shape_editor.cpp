/*
 * Turns the weights now on a mesh into named presets of a profile, and shows the profile's
 * `editing` weights on that mesh. Both paths go through FindMesh first, which binds `current` to
 * the renderer once.
 */
#include "game/presentation/animation/blend_shape_editor.h"

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

void BlendShapeEditor::FindMesh() {
    if (currentMesh) return;
    currentMesh = Owner().Require<SkinnedMeshRenderer>();
    current.mesh = currentMesh;
    current.UpdateBlendShapes(currentMesh);
}

void BlendShapeEditor::Refresh() {
    FindMesh();
    const std::vector<float>& weights = Profile->editing.blendShapes;
    for (int i = 0; i < std::ssize(weights); ++i) current.SetBlendShape(i, weights[i]);
}

void BlendShapeEditor::SavePreset() {
    FindMesh();
    current.NameID = PresetName;
    // Read back from the mesh, since SetBlendShape changes the mesh without recording anything in
    // `current`.
    current.blendShapes = current.GetBlendShapeValues();
    bool known = false;
    for (MeshBlendShapes& preset : Profile->Shapes) {
        if (preset.NameID != PresetName) continue;
        preset.blendShapes = current.blendShapes;
        known = true;
    }
    if (!known) Profile->Shapes.push_back(current);
}

}  // namespace mirelo
