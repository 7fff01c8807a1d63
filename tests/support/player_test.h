#pragma once

#include "game/player/char_controller.h"
#include "support/scene_test.h"

namespace mirelo {

class my_Cam;

/// The game's own player, free and standing at the origin of a wide floor, with its cameras, the poofer and a hub.
class PlayerTest : public SceneTest {
protected:
    PlayerTest();

    /// A block of scenery.
    SceneObject& AddBlock(Vec3 center, Vec3 size);
    /// Holds an action at a value until it is set back to 0.
    void Hold(std::string_view action, float value = 1);
    /// Puts the player somewhere, at rest, and the camera that follows her alongside.
    void Place(Vec3 position);
    Vec3 Position() const { return player->Owner().Position(); }

    Ref<char_controller> player;
    Ref<my_Cam> cam;
};

}  // namespace mirelo
