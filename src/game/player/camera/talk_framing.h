#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Swings the view aside when a conversation starts, if the player's head would hide the speaker's face.
class TalkFraming : public Component {
public:
    Ref<my_Cam> cam;
    /// How far the view should be off the line from the player to the speaker.
    float degrees = 50;
    float seconds = 0.7f;

    void Frame(const SceneObject& speaker);

private:
    Routine Swing(float turn);
};

}  // namespace mirelo
