/*
 * Takes petting through two phases, walking up and stroking. While movingPlayer is set, each frame
 * steers the player to the standing spot on her side of the animal, and the physics step waits for
 * the trigger to accept her. Stroking then starts: frames move the hand target round the
 * waypoints, while physics steps hold her body at the spot. If she drops out of reach, stroking
 * ends and the walk begins again.
 */
#include "game/animals/care/petbutton.h"

#include "engine/animation/interaction_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/care/animal_sounds.h"
#include "game/animals/care/petting.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// The input is capped at length 1, so she walks at full input until a third of a metre away and
// then eases off: 0.1 m gives 0.3.
constexpr float kApproachGain = 3;
constexpr float kCrouchBelowMetres = 0.5f;
constexpr float kHandArrivedMetres = 0.003f;

}  // namespace

void Petbutton::OnCreate() {
    player = MireloGlobal::player();
    trigger = Owner().Require<InteractionTrigger>();
    RightHand = Owner().Require<InteractionObject>().TargetOf(Effector::RightHand).at;
}

void Petbutton::StopPetting() {
    pettingTarget = movingPlayer = false;
    SetStroking(false);
    player->int_sys->StopAll();
    player->Uncrouch();
    player->ResetElbows();
    if (kittyAI->sizeClass == kitty_AI::kSmall) kittyAI->SetRagdollActive(false);
}

void Petbutton::SetStroking(bool on) {
    // The exchange returns the old state, so a repeated call changes nothing and OnStroking is
    // raised just on a real change.
    if (std::exchange(Petting, on) == on) return;
    player->RightHand->SetEnabled(on);
    player->LeftHand->SetEnabled(on);
    if (auto* touch = player->Owner().Get<mirelo::Petting>()) touch->EnableLinks(on);
    kittyAI->m_Animal->restPose = on ? animal_pose::kPetted : "";
    OnStroking.Raise(on);
}

void Petbutton::OnFrame() {
    if (Petting) return WalkHand();
    if (!movingPlayer || tList.empty()) return;
    TurnSideOn();
    const Vec3 move = ClampLength(Flat(Spot().Position() - player->Owner().Position()) * kApproachGain, 1);
    player->thirp->SetInputAxis({move.x, move.z});
}

void Petbutton::TurnSideOn() {
    const Vec3 toPlayer = Flat(player->Owner().Position() - Owner().Position());
    playerOnLeft = Dot(Owner().Right(), toPlayer) < 0;
    // A quarter turn from the direction to the player puts the flank towards her, and the sign
    // depends on which side she stands.
    kittyAI->TurnAnimal(AngleAxis(playerOnLeft ? 90 : -90, kUp) * toPlayer);
}

void Petbutton::OnPhysicsStep() {
    if (!Busy()) return;
    // An empty waypoint list counts as out of reach, so stroking can't start and index into it.
    const bool inReach = !tList.empty() && trigger->Accepts(player->Owner());
    if (movingPlayer && inReach) BeginStroking();
    if (!Petting) return;
    if (kittyAI->animalSounds) kittyAI->animalSounds->Purr();
    if (!inReach) {
        StopPetting();
        // StopPetting clears this flag, so it has to be set again afterwards for the walk to
        // resume.
        movingPlayer = true;
        return;
    }
    player->BendElbows(1);
    AdjustPose();
    if (Destination().y - player->Owner().Position().y < kCrouchBelowMetres) {
        player->Crouch();
    } else if (!forceCrouch && player->int_sys->IsPaused(Effector::Body)) {
        player->Uncrouch();
    }
}

void Petbutton::BeginStroking() {
    // This settles playerOnLeft, which picks the standing spot for the steps that follow. The
    // waypoint is likewise reset before Destination reads it, so the hand target is in place when
    // the interaction triggers.
    TurnSideOn();
    movingPlayer = false;
    currentWayPoint = 0;
    player->thirp->SetInputAxis({});
    RightHand->SetPosition(Destination());
    player->int_sys->Trigger(*trigger, false);
    SetStroking(true);
    if (!kittyAI->disablePuppet) kittyAI->SetRagdollActive(true);
}

// Worked out afresh each time, since the animal stands up and turns under the hand.
Vec3 Petbutton::Destination() const {
    const Target& target = tList[currentWayPoint];
    return target.targetTransform->Position() + Owner().Rotation() * target.PosOffset;
}

void Petbutton::WalkHand() {
    const Vec3 goal = Destination();
    const float step = speed * tList[currentWayPoint].SpeedMultiplier * Time::Delta();
    RightHand->SetPosition(MoveTowards(RightHand->Position(), goal, step));
    // MoveTowards can't overshoot, so the hand does get this near; the index then wraps from the
    // last waypoint to the first.
    if (Distance(RightHand->Position(), goal) < kHandArrivedMetres)
        currentWayPoint = (currentWayPoint + 1) % tList.size();
}

void Petbutton::AdjustPose() {
    const SceneObject& body = player->Owner();
    const Vec3 gap = Flat(Spot().Position() - body.Position());
    if (Length(gap) > kHandArrivedMetres)
        player->rigidbody->MovePosition(body.Position() + ClampLength(gap, positionSpeed * Time::Delta()));
    // Just the yaw is taken, so a tilted spot doesn't tilt her body.
    const Quat facing = AngleAxis(YawOf(Spot().Forward()), kUp);
    player->rigidbody->MoveRotation(TurnTowards(body.Rotation(), facing, rotationSpeed * Time::Delta()));
}

}  // namespace mirelo
