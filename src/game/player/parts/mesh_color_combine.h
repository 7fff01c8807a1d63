#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// A tool that merges many meshes into the one on its own object.
class MeshColorCombine : public Component {
public:
    /// Takes the meshes in their own coordinates, and deactivates their objects.
    void Combine();
    /// Logs every mesh collider that has no mesh.
    void MeshCollides();

    Ref<SceneObject> parent;
};

}  // namespace mirelo
