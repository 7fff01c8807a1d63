#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Trails after a target, faster the farther behind it is.
class LooseFollow : public Component {
public:
    void OnFrame() override;

    Ref<SceneObject> target;
    float speed = 1;
    Vec3 offset;             ///< in the world
    float minimumSpeed = 0;  ///< metres a second, before `speed`
};

}  // namespace mirelo
