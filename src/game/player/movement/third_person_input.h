#pragma once

#include "engine/scene/component.h"
#include "game/player/movement/held_heading.h"

namespace mirelo {

class char_controller;
class MThirdPersonCharacter;
class WalkRound;

/// The movement axes as a level direction in the world, as seen from the main camera; given a `held` heading, a
/// direction held steady keeps its way in the world while the view swings of itself.
Vec3 CameraRelativeMove(HeldHeading* held = nullptr);

/// Reads moving, jumping and sprinting for the character on the same object.
class MThirdPersonInput : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    Vec3 m_Move;
    bool m_Jump = false;  ///< stays set until a physics step takes it
    bool sprint = false;
    bool waitFrame = false;

private:
    void ReadJump();

    Ref<MThirdPersonCharacter> m_Character;
    Ref<char_controller> player;
    Ref<WalkRound> guide;  ///< optional
    HeldHeading heldHeading;
};

}  // namespace mirelo
