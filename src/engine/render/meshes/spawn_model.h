#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/model.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

/// Marks the top object of a spawned model.
class ModelInstance : public Component {
public:
    /// The renderers whose material had that slot name when the model was made.
    std::vector<MeshRenderer*> Slot(std::string_view slotName) const;
    /// Tints one slot of this model alone.
    void Tint(std::string_view slotName, Color color) const;

    std::shared_ptr<const Model> model;
    /// One for each of the model's nodes; for a skin, those that are bones belong to the skeleton it was put on.
    std::vector<Ref<SceneObject>> nodes;
    /// In the same order; null where a node has no mesh.
    std::vector<Ref<MeshRenderer>> renderers;
};

/// Builds the parts, bones and renderers of a baked model under a new child of `parent`, which is named after the last
/// part of the model's name and carries a `ModelInstance`.
SceneObject& SpawnModel(SceneObject& parent, std::string_view name, Vec3 localPosition = {}, Quat localRotation = {});

/// The same, directly under an object of the caller's.
ModelInstance& AddModel(SceneObject& object, std::string_view name);
ModelInstance& AddModel(SceneObject& object, std::shared_ptr<const Model> model);

/// Builds only the skinned meshes of a model, such as a garment, under a new child of `body`, and binds them to the
/// bones of the same names in the skeleton of `body`'s own model, never to those of what it carries.
SceneObject& SpawnSkin(SceneObject& body, std::string_view name);

/// The shared material for a piece of a model. Some slot names mean more: "glass" is see-through, "water" is water,
/// "unlit" ignores the light and "decal" has no outline and casts no shadow.
MaterialPtr MaterialFor(const ModelMaterial& description);

}  // namespace mirelo
