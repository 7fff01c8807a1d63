// The player's buttons, and what they do with things: picking up, using and letting go.

#include "game/animals/care/grab_kitty.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/toys/toy.h"
#include "game/cooking/stations/pour_aim.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/grab_object.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/carry/throw_aim.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/movement/walk_round.h"
#include "game/player/use_object.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void char_controller::GrabButton() {
    if (GrabScript->dropping) return;
    if (ToyShown()) return EquippedToy()->UseToyFunction();
    if (TeamMenuShown() || paused || MountingOrDismounting()) return;
    Riding() ? GrabWhileRiding() : GrabOnFoot();
}

void char_controller::GrabOnFoot() {
    // Beside someone the button greets, unless its prompt already named something else as she stepped up.
    if ((prompt->GrabLeftToTalk() && !prompt->ShownTarget()) || HoldsFrontPickup()) return;
    prompt->PressShown();
    if (!m_Holding || prompt->useAnimal) {
        TryGrab();
    } else if (HoldsAnimalInArms()) {
        Drop_Object();
    } else if (holdingOverhead) {
        if (!pickupObj || !pickupObj->pour) return Throw_Overhead();
        // A pour that would miss the vessel waiting for it would only spill on the counter.
        if (const SceneObject* vessel = VesselPourMisses()) return StepUpToPour(*vessel);
        pickupOverHead->DoPour();
    }
}

// Seen from behind, the jar over her head hides the counter between her and the vessel: a player who tips it there
// believes she stands at it. She walks the step, and there the pour is offered; it begins with a press, as anywhere.
void char_controller::StepUpToPour(const SceneObject& vessel) {
    if (auto* walk = Owner().Get<WalkRound>()) walk->Begin(vessel.Position(), [this] { return PourLands(); });
}

bool char_controller::PourLands() const {
    const PourAim* aim = holdingOverhead && pickupObj && pickupObj->pour ? pickupObj->Owner().Get<PourAim>() : nullptr;
    return aim && aim->HasTarget();
}

const SceneObject* char_controller::VesselPourMisses() const {
    const PourAim* aim = holdingOverhead && pickupObj && pickupObj->pour ? pickupObj->Owner().Get<PourAim>() : nullptr;
    return aim ? aim->Missed() : nullptr;
}

void char_controller::UnGrabButton() {
    if (ToyShown() || TeamMenuShown() || paused) return;
    if (!holdingOverhead || !pickupObj || !pickupObj->pour) return;
    // Let go on the way, she stops where she is, a step nearer.
    if (auto* walk = Owner().Get<WalkRound>()) walk->Cancel();
    pickupOverHead->StopPour();
}

void char_controller::StoreButton() {
    if (holdingOverhead) {
        if (!ToyShown() && m_Holding && m_Holding->tag != tag::kAnimal) Stop_Overhead();
        return;
    }
    if (TeamMenuShown() || (ToyShown() && !HoldsFrontPickup())) return;
    if (potionObject) {
        EndPotion();
    } else if (HoldsFrontPickup()) {
        Stop_Front();
    } else if (HoldsAnimalInArms() && !m_Stored_1) {
        Store_Object();
    } else if (!m_Holding && !tiny && !GrabScript->dropping) {
        Unstore_Object();
    }
}

void char_controller::TryGrab() {
    SceneObject* target = prompt->currentTarget;
    // A prompt shown before she sat may still name something; from the seat she reaches none of it.
    if (!target || (sitting && !tiny)) return;
    if (!tiny && target->tag == tag::kUseAnimal && HoldsAnimalInArms()) {
        if (auto* seat = target->Get<UseObject>()) seat->Use(*m_Holding);
        return;
    }
    if (!tiny && target->tag == tag::kAnimal && !m_Holding) {
        if (potionObject && !potionTarget) UsePotion(*(potionTarget = target));
        if (potionObject) return;
        m_Current = target;
        return TurnAndLift(*target);
    }
    const bool carryable = target->tag == tag::kGrabObject || (tiny && target->tag == tag::kFood);
    if (carryable && !m_Holding && !potionObject) return PickUp(*target);

    UseObject* usable = target->Get<UseObject>();
    if (!usable || usable->inUse || !MayUse(*target)) return;
    // From behind a seat she walks round to its front, rather than through it.
    auto* walk = Owner().Get<WalkRound>();
    std::optional<std::vector<Vec3>> way = usable->WayToUse(Owner().Position());
    if (!way) return;
    if (walk && !way->empty()) return walk->Begin(*usable, std::move(*way));
    usable->Use(Owner());
    lastUse = usable;
}

bool char_controller::MayUse(const SceneObject& target) const {
    if (tiny) return target.tag == tag::kTinyUseObject;
    if (sitting || potionObject) return false;
    const bool throughTheWall = !m_House && furnitureParent && target.IsWithin(*furnitureParent);
    return !throughTheWall && (target.tag == tag::kFurniture || target.tag == tag::kUseObject);
}

void char_controller::ClearUseObject() {
    if (lastUse) lastUse->StopEmpty();
    lastUse = nullptr;
}

// Picking up

void char_controller::PickUp(SceneObject& target) {
    PickupObject* pickup = target.GetInParents<PickupObject>();
    if (!pickup) return;
    pickupObj = pickup;
    m_Current = pickup->Owner();
    ShowThrowLine(!pickup->frontPickup && !pickup->pour);
    if (!pickup->frontPickup) return Grab_Overhead(*pickup);

    pickupOverHead->FinishRelease();
    m_Holding = pickup->Owner();
    prompt->currentTarget = nullptr;
    grabPickup->DoGrab(*pickup);
}

void char_controller::Grab_Overhead(PickupObject& pickup) {
    if (auto* animal = pickup.Owner().Get<kitty_AI>()) animal->DisableMountTriggers();
    FreeHandsForLifting();
    m_Holding = pickup.Owner();
    holdingOverhead = true;
    pickupOverHead->DoPickup(pickup);
}

bool char_controller::HoldsFrontPickup() const {
    return m_Holding && pickupObj && pickupObj->frontPickup;
}

void char_controller::ShowThrowLine(bool shown) {
    if (throwLine) throwLine->SetActive(shown);
}

// Letting go

void char_controller::Drop_Object() {
    if (kitty_AI* animal = HeldAnimal()) ReleaseSmallAnimal(*animal, false);
    if (HoldsFrontPickup()) grabPickup->DoDrop();
    EmptyHands();
}

void char_controller::Drop_Immediate() {
    kitty_AI* animal = HeldAnimal();
    animal ? ReleaseSmallAnimal(*animal, true) : grabPickup->DropImmediate();
    EmptyHands();
}

void char_controller::Throw_Overhead() {
    if (ThrowAim* aim = throwLine ? throwLine->Get<ThrowAim>() : nullptr) aim->AimNow();
    if (m_Holding) WatchThrow(*m_Holding);
    pickupOverHead->DoThrow();
    if (kitty_AI* animal = HeldAnimal()) ReleaseBigAnimal(*animal);
    holdingOverhead = false;
    EmptyHands();
}

void char_controller::WatchThrow(SceneObject& thrown) const {
    // Tiny in the kitchen, she tosses things into a bowl at her feet, under the station's own view.
    if (tiny) return;
    if (my_Cam* camera = MireloGlobal::cam()) camera->WatchThrow(thrown, YawOf(Owner().Forward()));
}

void char_controller::Stop_Overhead() {
    if (kitty_AI* animal = HeldAnimal(); animal && !holdingOverhead) return Drop_Immediate();
    pickupOverHead->DoDrop();
    if (kitty_AI* animal = HeldAnimal()) ReleaseBigAnimal(*animal);
    holdingOverhead = false;
    EmptyHands();
}

void char_controller::Stop_Front() {
    if (HoldsFrontPickup()) Drop_Immediate();
}

void char_controller::ForgetLostLoad() {
    if (m_Holding) return;
    if (holdingOverhead) Stop_Overhead();
    if (grabPickup->Carrying()) Drop_Immediate();
}

void char_controller::EmptyHands() {
    m_Holding = nullptr;
    pickupObj = nullptr;
    ShowThrowLine(false);
    OnDrop.Raise();
}

}  // namespace mirelo
