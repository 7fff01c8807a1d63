#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// A development aid on the player: K flies it about unseen, V parks the camera, I hides the interface.
class FreeMovement : public Component {
public:
    void EnterFree();
    void ExitFree();

    void OnFrame() override;

    bool free = false;
    float moveSpeed = 1;  ///< metres a second
    bool lockHeight = false;
    Ref<SceneObject> UIcam;

private:
    void Fly();
};

}  // namespace mirelo
