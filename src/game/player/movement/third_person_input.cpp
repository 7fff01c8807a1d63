/*
 * Each frame turns the stick into a level world direction, lets a guided walk replace it, and
 * writes it with the jump and sprint flags into the character, whose physics step reads them. A
 * jump press is latched, since frames and physics steps need not match one for one. While time is
 * off its normal scale nothing is written, so the character keeps its last input.
 */
#include "game/player/movement/third_person_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/movement/walk_round.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

Vec3 CameraRelativeMove(HeldHeading* held) {
    const Input& input = Use<Input>();
    const Vec2 axes(input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical));
    const Camera* camera = Camera::Main();
    float heading = camera ? YawOf(camera->Owner().Forward()) : 0;
    if (const Ref<my_Cam> follow = MireloGlobal::cam(); held && follow)
        heading = held->Heading(axes, heading, follow->TakeHandTurn(), follow->viewsPut);
    constexpr float kQuarterTurnDegrees = 90;
    const Vec3 forward = AngleAxis(heading, kUp) * kForward;
    const Vec3 right = AngleAxis(heading + kQuarterTurnDegrees, kUp) * kForward;
    // Both axes at 1 give a length of about 1.41, which OnFrame clamps to 1 so that diagonals are
    // no faster.
    return forward * axes.y + right * axes.x;
}

void MThirdPersonInput::OnCreate() {
    m_Character = Owner().Require<MThirdPersonCharacter>();
    player = Owner().Require<char_controller>();
    guide = Owner().Get<WalkRound>();
}

void MThirdPersonInput::OnFrame() {
    if (Time::Scale() != 1) {
        waitFrame = true;
        return;
    }
    if (std::exchange(waitFrame, false)) return;

    const Input& input = Use<Input>();
    // Cleared before the test, so sitting or holding Pet sends a zero move; a jump already latched
    // is still passed on.
    m_Move = {};
    // On a seat the stick would twist the player, and the jump that stands up would also leap.
    if (!input.Held(InputAction::Pet) && !player->sitting) {
        ReadJump();
        if (input.Pressed(InputAction::Speed) || input.Pressed(InputAction::PlayerSpeed)) sprint = !sprint;
        m_Move = ClampLength(CameraRelativeMove(&heldHeading), 1);
        // Steer must follow ReadJump: a jump latched this frame then ends the guided walk at once.
        if (guide) m_Move = guide->Steer(m_Move, m_Jump);
    }
    m_Character->m_Move = m_Move;
    m_Character->m_Jump = m_Jump;
    m_Character->sprintButton = sprint;
}

void MThirdPersonInput::OnDisable() {
    waitFrame = true;  // so that the press which frees the player is no jump
    m_Move = {};
    m_Jump = false;
    // The sprint toggle is left alone and outlasts a disable.
    if (!m_Character) return;
    m_Character->m_Move = {};
    m_Character->m_Jump = false;
}

void MThirdPersonInput::ReadJump() {
    const Input& input = Use<Input>();
    // A press too many just after the whisking is the whisk's, not a hop.
    const bool pressed = input.Pressed(InputAction::Jump) && !FoodMixer::Whisking();
    if (!m_Jump && !player->prompt->TalkButtonGreets()) m_Jump = pressed;
    m_Character->holdingJump = input.Held(InputAction::Jump);
    // Restarts on a counted press: at 0.02 s a frame it reads 0.02, then 0.04, and keeps its total
    // after release.
    if (m_Character->holdingJump) m_Character->jumpHeld = (pressed ? 0 : m_Character->jumpHeld) + Time::Delta();
}

}  // namespace mirelo
