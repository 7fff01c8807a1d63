#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Keeps a target inside the box collider beside it.
class LockToBox : public Component {
public:
    void Toggle(bool tog) { active = tog; }

    void OnCreate() override;
    void OnPhysicsStep() override;

    bool active = false;
    bool fetchPlayer = false;
    Ref<SceneObject> target;
};

}  // namespace mirelo
