#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Swings the view round when a conversation starts, to where the speaker's face shows past the player's head.
class TalkFraming : public Component {
public:
    Ref<my_Cam> cam;
    LayerMask obstacles = 0;
    float seconds = 0.9f;

    void Frame(const SceneObject& speaker);

private:
    bool IsClear(float yaw, const SceneObject& speaker) const;
    Routine Swing(float turn);
};

}  // namespace mirelo
