#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Coming down into a room, the view swings round until its front door is near the middle of the picture, so the way
/// out is there to see. It never turns under the player: it waits until she stands on the floor with her hands off the
/// stick, keys and mouse, and lets go for good the moment she moves or turns the view herself, walks on for a while or
/// stays on the stairs. The automatic camera keeps its own heading for rooms.
class DoorInView : public Component {
public:
    /// She came down the stairs.
    void Begin();

    void OnFrame() override;

    Ref<my_Cam> cam;
    Ref<SceneObject> door;    ///< the middle of the doorway, on the floor
    Ref<SceneObject> player;  ///< whose feet tell when she is down

private:
    enum class Stage { Idle, WaitingForTheFloor, WaitingForStillHands, Turning };

    bool OnTheFloor() const;
    void Stop() { stage = Stage::Idle; }

    Stage stage = Stage::Idle;
    float since = 0;  // seconds in this stage
};

}  // namespace mirelo
