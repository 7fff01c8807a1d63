#include "game/presentation/rendering/light_on_people.h"

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {
namespace {

// Halfway: a sun at her side then lights her front from three quarters, and her far side stays in shade.
constexpr float kSwingToViewer = 0.5f;

}  // namespace

void LightAsAPerson(SceneObject& person) {
    for (SkinnedMeshRenderer* skin : person.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        skin->properties.SetFloat("_FaceViewer", kSwingToViewer);
}

}  // namespace mirelo
