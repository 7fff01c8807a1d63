#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Collider;
class Fluid;

/// Turns the camera onto a cake or a cup while the player decorates it.
class CookingManager : public Component {
public:
    void EnterDecor();
    void ExitDecor();

    void OnFirstFrame() override;

    /// The decorated surface, if the station has one.
    Ref<Fluid> fluid;
    Ref<SceneObject> CamTarget;
    Ref<SceneObject> Decorator;  ///< the tools
    Ref<Collider> CakeCollider;
    bool fixedCam = false;  ///< the camera takes the target's rotation and holds it

    /// Decorating has begun: the input handlers may leave.
    bool active = false;

private:
    Routine Enter();

    Ref<SceneObject> tempTarget;
};

}  // namespace mirelo
