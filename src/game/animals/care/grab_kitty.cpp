/*
 * Brings an animal into the player's hands, holds and turns it there, and lets it go. DoGrab
 * starts both hands, and their events carry it on: OnStart freezes the animal and chooses the
 * grip, OnPause begins the hold. From then on OnFrame moves holdPoint while Glide blends the
 * animal towards it, until it is parented there. The endings DoDrop, DropImmediate, DropFlopped
 * and DoStore share Release but differ in whether the animal is unfrozen and how the hands open.
 * None of them clears kitty, so holding tells whether the hold is on.
 */
#include "game/animals/care/grab_kitty.h"

#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/care/animal_sounds.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"

namespace mirelo {
namespace {

// The damped weight only creeps towards 1, so from here on it counts as arrived and Glide snaps it
// to 1.
constexpr float kInPlaceWeight = 0.99f;
constexpr float kWalkingSagMetres = 0.04f;  // held up at her cheek, it dips only a little as she walks
constexpr float kUnderfootMetres = 0.1f;
constexpr float kSettleSeconds = 2;
constexpr float kFlipDegreesPerSecond = 900;
constexpr float kWallGapMetres = 0.15f;
const Vec3 kUprightEuler{-90, -90, 90};
const Vec3 kFlippedEuler{-90, 90, 90};
const Vec3 kFlippedGripEuler{-30, 0, 180};

void SetSpineKinematic(kitty_AI& animal, bool kinematic) {
    for (Muscle& muscle : animal.puppet->Muscles())
        if (muscle.group == MuscleGroup::Spine) muscle.body->isKinematic = kinematic;
}

// True when the player is on the animal's +z side, more than to its sides or above it. A local way
// of (0.2, 0.1, -0.6) passes, (0.6, 0, -0.2) does not. Closer than 0.1 m the direction says too
// little, and the answer is false.
bool StandsInFront(const SceneObject& player, const SceneObject& animal) {
    const Vec3 way = Flat(animal.Position() - player.Position());
    const Vec3 local = Inverse(animal.Rotation()) * way;
    return Length(way) > kUnderfootMetres && -local.z > std::max(std::abs(local.x), std::abs(local.y));
}

}  // namespace

void GrabKitty::OnCreate() {
    player = Owner().Require<char_controller>();
    // Every later arm position is worked out from this one, because holdPoint itself keeps moving.
    temp_hold = holdPoint->LocalPosition();
    auto& hands = *Owner().GetInChildren<InteractionSystem>();
    hands.OnStart.Listen(*this, &GrabKitty::OnStart);
    hands.OnPause.Listen(*this, &GrabKitty::OnPause);
    hands.OnResume.Listen(*this, [this](Effector effector, InteractionObject* object) {
        if (IsOwnGrip(effector, object)) holding = false;
    });
}

// Both hands take the same grip object, so their events come in pairs. The left hand speaks for
// both, and each step runs once.
bool GrabKitty::IsOwnGrip(Effector effector, const InteractionObject* object) const {
    return effector == Effector::LeftHand && kitty && object == kitty->grabObj;
}

// Picking up

void GrabKitty::DoGrab(kitty_AI& animal) {
    // Set before the hands start, since IsOwnGrip ignores their events without it.
    kitty = animal;
    for (const Effector hand : {Effector::LeftHand, Effector::RightHand})
        player->int_sys->StartInteraction(hand, *animal.grabObj);
    IgnorePlayer(true);
}

void GrabKitty::OnStart(Effector effector, InteractionObject* object) {
    if (!IsOwnGrip(effector, object)) return;
    FreezeCat(*kitty);
    SetFlipped(StandsInFront(Owner(), kitty->Owner()));
    holdPoint->SetLocalRotation(holdRotation);
}

void GrabKitty::OnPause(Effector effector, InteractionObject* object) {
    if (!IsOwnGrip(effector, object)) return;
    if (auto* pickup = kitty->Owner().Get<PickupObject>()) pickup->OnPickUp.Raise();
    kitty->SetProps(player->mountFreeze ? preset::kStored : preset::kPickup);
    kitty->m_Animal->Show(animal_pose::kHeld);
    if (kitty->Look) kitty->Look->SetEnabled(false);
    pickUpPosition = kitty->Owner().Position();
    pickUpRotation = kitty->Owner().Rotation();
    holdWeight = holdWeightVel = 0;
    holding = true;
    // The spine must not answer to forces while Glide sets the pose; Glide gives it back to
    // physics on arrival.
    KinematicSpine(*kitty);
    if (kitty->animalSounds) kitty->animalSounds->Meow();
}

void GrabKitty::FreezeCat(kitty_AI& animal) {
    animal.Freeze();
}

void GrabKitty::UnfreezeCat(kitty_AI& animal) {
    animal.Unfreeze();
}

void GrabKitty::KinematicSpine(kitty_AI& animal) {
    SetSpineKinematic(animal, true);
}

void GrabKitty::IgnorePlayer(bool ignore) {
    auto* pickup = kitty->Owner().Get<PickupObject>();
    if (!pickup) return;
    pickup->disableColliders = false;
    ignore ? pickup->DisableColliders(*player->playerCapsule) : pickup->EnableColliders(*player->playerCapsule);
}

// Holding. All of it runs every frame, and not every physics step, so that the animal never judders in the hands.

void GrabKitty::OnFrame() {
    if (!holding || !kitty || Time::Delta() <= 0) return;
    const Input& input = Use<Input>();
    // Steering can begin only while the player is not paused, yet MoveArms pauses her itself. The
    // latch holdy carries it on through the following frames until the button is let go.
    if (input.Held(InputAction::HoldToMoveObject) && !player->paused) holdy = true;
    if (!input.Held(InputAction::HoldToMoveObject)) EndSteering();
    if (Time::Scale() == 1 && input.Pressed(InputAction::Flip)) SetFlipped(!flipped);
    if (kitty->m_Type == kitty_AI::Animal_Type::Dog)
        kitty->Anim->SetInteger("IDAction", flipped ? animal_pose::kBellyUpAction : 0);

    holdy ? MoveArms() : RestArms();
    // The flip and the steering change only the target rotation. The hands follow at 900 degrees a
    // second, so half a turn takes 0.2 s.
    holdPoint->SetLocalRotation(
        TurnTowards(holdPoint->LocalRotation(), holdRotation, kFlipDegreesPerSecond * Time::Delta()));
    if (holdWeight < kInPlaceWeight) Glide();
}

void GrabKitty::Glide() {
    holdWeight = SmoothDamp(holdWeight, 1, holdWeightVel, pickUpTime, Time::Delta());
    const bool arrived = holdWeight >= kInPlaceWeight;
    const float weight = arrived ? 1 : holdWeight;
    player->BendElbows(weight);
    // Worked out anew each frame, because the player may walk, turn or steer during the blend.
    const Vec3 place = holdPoint->Position() + holdPoint->Rotation() * kitty->hold_offset;
    kitty->Owner().SetPose(Lerp(pickUpPosition, place, weight), Lerp(pickUpRotation, holdPoint->Rotation(), weight));
    if (!arrived) return;
    heldInPlace = true;
    // Parented only after the pose was set at full weight, so that it keeps exactly this place in
    // the hands from now on without Glide.
    kitty->Owner().SetParent(holdPoint);
    SetSpineKinematic(*kitty, false);
}

void GrabKitty::RestArms() {
    const bool riding = player->Mounted();
    // At half walking speed the sag is 2 cm, at full speed 4 cm, and none while riding.
    const float sag = riding ? 0 : kWalkingSagMetres * Clamp01(player->thirp->m_ForwardAmount);
    const Vec3 rest = temp_hold - kUp * sag + (riding ? ridingOffset : Vec3());
    holdPoint->SetLocalPosition(
        MoveTowards(holdPoint->LocalPosition(), rest, JiggleSpeed * (riding ? 2 : 1) * Time::Delta()));
}

void GrabKitty::MoveArms() {
    if (!player->paused) player->Pause();
    const Input& input = Use<Input>();
    const bool byMouse =
        !input.IsAbsolute(InputAction::MoveObjectHorizontal) || !input.IsAbsolute(InputAction::MoveObjectVertical);
    const Vec2 push(input.Axis(InputAction::MoveObjectHorizontal), input.Axis(InputAction::MoveObjectVertical));
    arm_move = glm::clamp(arm_move + push * JiggleSpeed * (byMouse ? mouseSpeedMultiplier : 1) * Time::Delta(),
                          -armLimits, armLimits);
    holdPoint->SetLocalPosition(temp_hold + Vec3(arm_move, 0) + (player->Mounted() ? ridingOffset : Vec3()));

    // This makes rotateSpeed degrees per physics step, whatever the frame rate: with a step of
    // 0.02 s, a frame of 0.01 s turns by half of it.
    const float degrees = rotateSpeed * Time::Delta() / Time::PhysicsStep();
    // Multiplied on the right, the turns go about the held animal's current axes, not the
    // player's. Normalizing keeps rounding errors from piling up over many frames.
    holdRotation = glm::normalize(holdRotation * AngleAxis(input.Axis(InputAction::MoveHorizontal) * degrees, kUp) *
                                  AngleAxis(input.Axis(InputAction::MoveVertical) * degrees, kRight));
    if (kitty->ingredients) kitty->ingredients->Jiggle(false);
}

void GrabKitty::EndSteering() {
    // Only steering that had begun is undone, so a pause that came from elsewhere is not lifted
    // here.
    if (!std::exchange(holdy, false)) return;
    arm_move = {};
    player->UnPause();
}

void GrabKitty::SetFlipped(bool on) {
    flipped = on;
    kitty->grabObj->Owner().SetLocalRotation(on ? Euler(kFlippedGripEuler) : Quat());
    // Built from scratch, so a flip also discards the turns made by steering.
    holdRotation = lean * Euler(kitty->grabEuler + (on ? kFlippedEuler : kUprightEuler));
}

// Letting go

/// What every ending has in common.
void GrabKitty::Release() {
    holding = false;
    EndSteering();
    SetFlipped(false);
    kitty->Anim->SetInteger("IDAction", 0);
    SceneObject& animal = kitty->Owner();
    animal.SetParent(nullptr);
    // The arms reach further than the player's body, and may have held it in a wall.
    const Vec3 reach = Flat(animal.Position() - Owner().Position());
    // The ray starts on the player's own axis at the animal's height. With a reach of 0.6 m it
    // goes 0.75 m far, and a wall met at 0.5 m puts the animal 0.35 m from the axis.
    const Vec3 chest = animal.Position() - reach;
    if (const auto wall = Use<Physics>().Raycast(chest, reach, Length(reach) + kWallGapMetres, layer::kScenery))
        animal.SetPosition(chest + Normalized(reach) * (wall->distance - kWallGapMetres));
}

void GrabKitty::OpenHands() {
    IgnorePlayer(false);
    heldInPlace = dropping = false;
    player->ResetElbows();
}

void GrabKitty::DoDrop() {
    if (!kitty) return;
    dropping = true;
    Release();
    UnfreezeCat(*kitty);
    StartRoutine(FinishDrop());
}

Routine GrabKitty::FinishDrop() {
    // Kept apart from kitty, which DoGrab may replace during the waits.
    const Ref<kitty_AI> dropped = kitty;
    co_await Seconds(letGoDelay);
    player->int_sys->ResumeAll();
    OpenHands();
    dropped->SetRagdollActive(false);
    dropped->ResetTeam();
    dropped->FixLand();
    co_await Seconds(kSettleSeconds);
    if (kitty) kitty->ResetTeam();
}

void GrabKitty::DropImmediate() {
    if (!kitty) return;
    // Ends a FinishDrop that is still waiting, which would otherwise open the hands a second time.
    StopAllRoutines();
    Release();
    UnfreezeCat(*kitty);
    InteractionSystem& hands = *player->int_sys;
    // Paused hands have closed on the animal and can run on to their release; hands still reaching
    // for it are stopped.
    hands.IsPaused(Effector::LeftHand) ? hands.ResumeAll() : hands.StopAll();
    kitty->SetRagdollActive(false);
    OpenHands();
    kitty->FixLand();
}

// The animal is neither unfrozen nor taken out of its ragdoll, so whoever takes it over must do
// both, as AnimalBed::Settle does.
void GrabKitty::DropFlopped() {
    if (!kitty) return;
    StopAllRoutines();
    player->int_sys->StopAll();
    Release();
    OpenHands();
}

// Needs a kitty, unlike the drops, which return without one. The animal stays frozen, and its
// colliders go on ignoring the player, since OpenHands is not called.
void GrabKitty::DoStore() {
    Release();
    player->int_sys->ResumeAll();
    heldInPlace = false;
    player->ResetElbows();
}

}  // namespace mirelo
