/*
 * During a ride the stick places a steering point ahead of the body, and RollerController rolls
 * after that point. Mount swaps the point in for the animal's own target and Dismount puts the old
 * one back, so the two have to be called in pairs. After the hop the seated pose fades out, and
 * from then on this class handles getting off itself. A ride that ends elsewhere is noticed on the
 * next frame through the mount's flag.
 */
#include "game/animals/riding/roller_input.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/riding/roller_controller.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_input.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kStandingWeight = 0.01f;
constexpr float kFirmPush = 0.5f;
constexpr float kFastestSteps = 1.3f;
constexpr float kRestSeconds = 3;

}  // namespace

void RollerInput::Refresh() {
    player = MireloGlobal::player();
    playerAnimator = player->m_Animator;
    rider = player->m_Rider;
    rb = Owner().Require<Rigidbody>();
    control = Owner().Require<RollerController>();
    mont = Owner().GetInChildren<mirelo::Mount>();
    moveTarget->SetParent(nullptr);
}

void RollerInput::Mount() {
    Refresh();
    // A countdown left from the last ride would otherwise lighten the body too soon. Off at 0 s,
    // on at 1 s and off again at 2 s, it would end the second rest at 3 s instead of 5.
    StopAllRoutines();
    rb->mass = kRollingMass;
    if (my_Cam* camera = MireloGlobal::cam()) camera->SetTarget(camTarget);
    SetEnabled(true);
    // The animal's target is kept for Dismount. A second Mount without a Dismount between would
    // save the steering point over it.
    control->tempTarget = std::exchange(control->target, moveTarget);
    m_Move = {};
    MoveTarget(m_Move);
    playerAnimator->SetBool("LoopAction", true);
    playerAnimator->Play("TestRoll");
    mounting = true;
}

void RollerInput::OnFrame() {
    if (!mont->mounted) return Dismount();
    if (mounting) StandUp();
    Balance();
    if (Time::Scale() != 1 || player->paused) return;

    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::Mount) && !player->minput->Enabled()) {
        rider->DismountAnimal();
        // StandUp switched the rider off, and Dismount switches it on again, without which its hop
        // off would not advance.
        return Dismount();
    }
    if (input.Pressed(InputAction::Jump)) control->Jump();
    // A weak push or a released stick keeps the last firm direction, so the ball rolls on until it
    // is steered elsewhere.
    if (const Vec3 move = CameraRelativeMove(); Length(move) > kFirmPush && rider->IsRiding()) m_Move = move;
    MoveTarget(m_Move);
}

void RollerInput::StandUp() {
    if (!rider->IsRiding()) return;
    // At a mountSpeed of 1, a full weight takes about a second to fade. Until it has, the rider's
    // own component stays on.
    const float weight = MoveTowards(playerAnimator->LayerWeight(player->mountLayer), 0, mountSpeed * Time::Delta());
    playerAnimator->SetLayerWeight(player->mountLayer, weight);
    if (weight >= kStandingWeight) return;
    mounting = false;
    rider->SetEnabled(false);
    player->minput->SetEnabled(false);
}

void RollerInput::Balance() {
    // The steps go by how far the motion agrees with the player's facing: forward is positive,
    // backward negative and sideways zero. At 2 metres a second straight ahead the speed counts as
    // 1.3.
    const float ahead = Dot(Normalized(rb->velocity), player->Owner().Forward());
    playerAnimator->SetFloat("Vertical", std::min(Length(rb->velocity), kFastestSteps) * ahead * animationSpeed);
}

void RollerInput::MoveTarget(Vec3 move) {
    // RollAlong pushes only beyond followDistance, so for a full push moveMultiplier has to exceed
    // half of it. With 4 and a followDistance of 5, the point lies 6.5 m away. A zero move puts it
    // on the body, which gives no push.
    moveTarget->SetPosition(Owner().Position() + move * (moveMultiplier + control->followDistance / 2));
}

void RollerInput::Dismount() {
    mounting = false;
    playerAnimator->SetBool("LoopAction", false);
    control->target = control->tempTarget;
    rider->SetEnabled(true);
    SetEnabled(false);
    rb->mass = kRestingMass;
    StartRoutine(DelayDismount());
}

Routine RollerInput::DelayDismount() {
    co_await Seconds(kRestSeconds);
    rb->mass = kRollingMass;
}

}  // namespace mirelo
