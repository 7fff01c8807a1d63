#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Swings the view round when a conversation starts, to where the speaker's face shows past the player's head, and
/// back when it ends, so that she walks on the way she was going.
class TalkFraming : public Component {
public:
    Ref<my_Cam> cam;
    LayerMask obstacles = 0;
    float seconds = 0.9f;

    void Frame(const SceneObject& speaker);

private:
    bool IsClear(float yaw, const SceneObject& speaker) const;
    Routine Swing(float turn);
    Routine Turn(float degrees);

    float turned = 0;  ///< how far this has turned the view from where she had it
};

}  // namespace mirelo
