#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Coming down into a room, the view swings round until its front door is in the middle of the picture, so the way
/// out is there to see. It lets go as soon as the player turns the view herself; the automatic camera keeps its own
/// heading for rooms.
class DoorInView : public Component {
public:
    void Begin();

    void OnFrame() override;

    Ref<my_Cam> cam;
    Ref<SceneObject> door;  ///< the middle of the doorway, on the floor

private:
    float turnedFor = -1;  // seconds since `Begin`, while turning
};

}  // namespace mirelo
