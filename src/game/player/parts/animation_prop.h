#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// A cup or a broom that a usable object puts in its user's hand.
class AnimationProp : public Component {
public:
    void Attach(SceneObject& parent);
    void Detach();

    Vec3 handPos;
    Vec3 handEuler;
    Ref<SceneObject> spawnParent;

private:
    bool attached = false;
};

}  // namespace mirelo
