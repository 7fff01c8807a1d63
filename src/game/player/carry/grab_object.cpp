/*
 * Runs the front grab as a chain of interaction events. DoGrab starts the right hand's reach; when
 * that interaction pauses, OnPause takes hold, and from then on each physics step blends the thing
 * to the hold point and moves the arm, while OnFrame reads the buttons. Letting go has two stages:
 * LetGo frees the thing at once, and FinishDrop restores the hand and the colliders. The flags
 * carrying, holding and dropping say which stage is under way.
 */
#include "game/player/carry/grab_object.h"

#include <utility>

#include "engine/animation/interaction_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/input_action.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kPickUpSeconds = 0.3f;
constexpr float kInstantPickUpSeconds = 0.01f;
constexpr float kInstantReachSpeed = 100;
constexpr float kInPlaceWeight = 0.99f;

}  // namespace

void GrabObject::OnCreate() {
    player = Owner().Require<char_controller>();
    interactionSystem = Owner().GetInChildren<InteractionSystem>();
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) playerCollider.push_back(collider);
    temp_hold = holdPoint->LocalPosition();

    // The events carry any hand and object, so the handlers run only for the right hand on the
    // current obj, and only while carrying.
    const auto forOwnHand = [this](void (GrabObject::*react)()) {
        return [this, react](Effector effector, InteractionObject* object) {
            if (carrying && effector == Effector::RightHand && object == obj) (this->*react)();
        };
    };
    interactionSystem->OnStart.Listen(*this, forOwnHand(&GrabObject::OnStart));
    interactionSystem->OnPause.Listen(*this, forOwnHand(&GrabObject::OnPause));
    interactionSystem->OnResume.Listen(*this, forOwnHand(&GrabObject::OnDrop));
}

void GrabObject::DoGrab(PickupObject& grabTarget) {
    // A drop still waiting would otherwise finish later, on the new pickup, and switch its
    // collisions back on in the hand.
    FinishDrop();
    SceneObject& thing = grabTarget.Owner();
    pickup = grabTarget;
    obj = thing.GetInChildren<InteractionObject>();
    if (!obj) obj = thing.Add<InteractionObject>();
    // Set before the interaction starts, because the handlers ignore events unless carrying is
    // true and obj matches.
    carrying = true;
    if (pickup->rb) wasKinematic = std::exchange(pickup->rb->isKinematic, true);

    interactionSystem->speed = pickup->instantGrab ? kInstantReachSpeed : 1;
    pickUpTime = pickup->instantGrab ? kInstantPickUpSeconds : kPickUpSeconds;
    interactionSystem->StopInteraction(Effector::RightHand);
    interactionSystem->StartInteraction(Effector::RightHand, *obj);
    // Cleared first, so that the calls below make the thing pass through her colliders instead of
    // switching its own off, unless ACTUALLYDISABLECOLLIDERS is set.
    pickup->disableColliders = false;
    for (Collider* collider : playerCollider)
        if (collider) pickup->DisableColliders(*collider);
}

void GrabObject::OnStart() {
    if (!pickup->instantGrab) player->Pause();
}

void GrabObject::OnPause() {
    SceneObject& thing = pickup->Owner();
    player->UnPause();
    pickUpPosition = thing.Position();
    holdWeight = holdWeightVel = 0;
    holding = true;
    thing.SetParent(&Owner());
    thing.SetRotation(holdPoint->Rotation() * Euler(pickup->localEuler));
    pickup->OnPickUp.Raise();
}

void GrabObject::OnDrop() {
    holding = false;
}

// Holding

void GrabObject::OnPhysicsStep() {
    if (!holding || !pickup) return;
    BlendToHoldPoint();
    MoveArm();
}

void GrabObject::BlendToHoldPoint() {
    // holdWeight eases towards 1 without quite arriving, so 0.99 counts as in place. Until then
    // the thing is a child of the player and is placed anew each step; after that it hangs from
    // the hold point and follows by itself.
    holdWeight = SmoothDamp(holdWeight, 1, holdWeightVel, pickUpTime, Time::Delta());
    SceneObject& thing = pickup->Owner();
    if (holdWeight < kInPlaceWeight) {
        BendElbows(holdWeight);
        thing.SetPosition(Lerp(pickUpPosition, holdPoint->LocalToWorld(pickup->localOffset), holdWeight));
    } else if (!heldInPlace) {
        heldInPlace = true;
        thing.SetParent(holdPoint);
        thing.SetLocalPose(pickup->localOffset, Euler(pickup->localEuler));
    }
}

void GrabObject::MoveArm() {
    const bool riding = player->Riding() || player->Mounted();
    const Vec3 rest = riding ? temp_hold + ridingOffset : temp_hold;
    // With a JiggleSpeed of 2 and a step of 0.02 s this is 4 cm, or 8 cm when the arm returns to
    // rest while riding.
    const float step = JiggleSpeed * Time::Delta();
    if (!holdy)
        return holdPoint->SetLocalPosition(MoveTowards(holdPoint->LocalPosition(), rest, riding ? 2 * step : step));

    player->Pause();
    const Input& input = Use<Input>();
    const bool pointer =
        !input.IsAbsolute(InputAction::MoveObjectHorizontal) || !input.IsAbsolute(InputAction::MoveObjectVertical);
    const Vec2 push{input.Axis(InputAction::MoveObjectHorizontal), input.Axis(InputAction::MoveObjectVertical)};
    const Vec2 moved = Vec2(arm_move) + push * step * (pointer ? mouseSpeedMultiplier : 1);
    arm_move = Vec3(glm::clamp(moved, -armLimits, armLimits), 0);
    holdPoint->SetLocalPosition(rest + arm_move);
}

void GrabObject::OnFrame() {
    if (!holding || !pickup || Time::Scale() != 1) return;
    const Input& input = Use<Input>();
    if (!input.Held(InputAction::HoldToMoveObject)) {
        StopSteering();
    } else if (!player->paused) {
        holdy = true;
    }
    // Last, since a use may make the player let go.
    if (input.Pressed(InputAction::Grab) || (pickup->useHold && input.Held(InputAction::Grab))) pickup->Use();
}

void GrabObject::StopSteering() {
    arm_move = {};
    // Unpauses only if steering was on, so a pause set elsewhere survives the frames in which the
    // button is up.
    if (std::exchange(holdy, false)) player->UnPause();
}

void GrabObject::BendElbows(float weight) {
    interactionSystem->Solver().At(Effector::RightHand).bendWeight = weight;
}

// Letting go

void GrabObject::DoDrop() {
    if (!carrying) return;
    // Read before LetGo clears holding. A drop during the reach comes before OnPause, so the pause
    // made in OnStart has to be ended here.
    const bool stillReaching = !holding;
    LetGo();
    if (stillReaching) player->UnPause();
    After(letGoDelay, [this] { FinishDrop(); });
}

void GrabObject::DropImmediate() {
    if (!carrying && !dropping) return;
    if (carrying) LetGo();
    interactionSystem->StopAll();
    player->UnPause();
    FinishDrop();
}

void GrabObject::LetGo() {
    carrying = holding = false;
    dropping = true;
    StopSteering();
    if (!pickup) return;
    pickup->Reparent();
    if (Rigidbody* body = pickup->rb) {
        // Gives back the state DoGrab found, so a body that was kinematic before stays so.
        body->isKinematic = wasKinematic;
        body->velocity = body->angularVelocity = {};
    }
}

void GrabObject::FinishDrop() {
    // Runs once per drop, whether the timer, a new grab or DropImmediate comes first;
    // StopAllRoutines then cancels a timer still waiting.
    if (!std::exchange(dropping, false)) return;
    StopAllRoutines();
    DoStore();
    interactionSystem->speed = 1;
    holdPoint->SetLocalPosition(temp_hold);
    if (!pickup) return;
    for (Collider* collider : playerCollider)
        if (collider) pickup->EnableColliders(*collider);
    pickup->OnDrop.Raise();
}

void GrabObject::DoStore() {
    ResetElbows();
    interactionSystem->ResumeAll();
    heldInPlace = false;
}

}  // namespace mirelo
