/*
 * Passes each operation on to all presets of a profile, in list order; `editing` is left out.
 * Where presets share a mesh, the last one written is the one that shows.
 */
#include "game/presentation/animation/scriptable_blend_shapes.h"

namespace mirelo {

void ScriptableBlendShapes::OnLoaded() {
    if (random) RandomShapes();
}

void ScriptableBlendShapes::RandomShapes() {
    for (MeshBlendShapes& preset : Shapes) preset.SetRandom();
}

void ScriptableBlendShapes::UpdateBlendShapes() {
    // `sourceMesh` is only taken by presets that have no mesh of their own.
    for (MeshBlendShapes& preset : Shapes) preset.UpdateBlendShapes(sourceMesh);
}

void ScriptableBlendShapes::SetBlendShape(std::string_view name, float value) const {
    for (const MeshBlendShapes& preset : Shapes) preset.SetBlendShape(name, value);
}

void ScriptableBlendShapes::SetBlendShape(int index, float value) const {
    for (const MeshBlendShapes& preset : Shapes) preset.SetBlendShape(index, value);
}

}  // namespace mirelo
