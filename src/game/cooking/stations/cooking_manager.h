#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Collider;

/// Turns the camera onto a cake or a cup while the player decorates it.
class CookingManager : public Component {
public:
    void EnterDecor();
    void ExitDecor();

    void OnFirstFrame() override;

    Ref<SceneObject> CamTarget;
    Ref<SceneObject> Decorator;  ///< the tools
    Ref<Collider> CakeCollider;
    bool fixedCam = false;  ///< the camera takes the target's rotation and holds it
    /// For the surface that is decorated: draw once, and load the picture of that save slot.
    Event<> OnWarmUp;
    Event<int> OnLoadPicture;

    bool active = false;

private:
    Routine Enter();

    Ref<SceneObject> tempTarget;
};

}  // namespace mirelo
