/*
 * Sorts what enters the trigger volume into taken, bounced or left alone, and carries what was
 * taken to its spot frame by frame. OnTriggerEnter picks the path by what is set: a target first,
 * then a step, then a hint, then neither. Contact and frame updates meet in moveObjects:
 * AddMoveObject appends to it and OnFrame advances it. Its size is also the index of the next free
 * spot, so arrived bodies stay listed until the queue is cleared. OnFrame also ends the step's
 * waiting once nothing queued is still under way.
 */
#include "game/cooking/stations/food_collect.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/parts/target_marker.h"

namespace mirelo {
namespace {

constexpr float kWrongPieceAmount = 1.5f;
constexpr int kStencilEqual = 3;
constexpr int kCauldronStencil = 34;

void MakeKinematic(SceneObject& body) {
    if (auto* rigidbody = body.Get<Rigidbody>()) rigidbody->isKinematic = true;
}

void TogglePickup(SceneObject& body, bool tog) {
    if (auto* pickup = body.Get<PickupObject>()) pickup->TogglePickup(tog);
}

}  // namespace

// Speed is in ways a second, so 2 arrives after half a second. Once progress reaches 1 the body is
// no longer placed, and it turns kinematic on arrival so that physics cannot carry it off its
// spot.
void MoveObject::Move(float speed, float height) {
    if (progress >= 1) return;
    progress += Time::Delta() * speed;
    if (progress >= 1) MakeKinematic(*transform);
    transform->SetPosition(At(progress, height));
    if (rotate) transform->SetRotation(Lerp(startRot, endRot, progress));
}

Vec3 MoveObject::At(float share, float height) const {
    return Lerp(startPos, endPos, share) + kUp * curve.Evaluate(share) * height;
}

void FoodCollect::OnCreate() {
    if (moveToPlace && step) step->StartWaiting();
}

void FoodCollect::SetStep(FoodStep& newStep) {
    step = newStep;
    if (liquid) liquid->step = newStep;
}

// Deciding

void FoodCollect::OnTriggerEnter(Collider& other) {
    if (targetObject) {
        if (!other.Owner().IsWithin(*targetObject)) return;
        CaptureTarget();
    }
    auto* piece = other.Owner().GetInParents<IngredientObject>();
    if (!piece) return bounceAll ? Launch(other) : void();
    // A piece with several colliders enters more than once; the flag makes it count only once.
    if (piece->collected || piece->rb->isKinematic) return;
    if (piece->pour) return Launch(other);
    step ? OfferToStep(*piece, other) : substep ? OfferToHint(*piece, other) : TakeAny(*piece, other);
}

// Has to follow the choices of OnTriggerEnter. A piece that would be bounced still counts as
// caught, but an inactive step, or a hint whose step is inactive, deals with nothing.
bool FoodCollect::Catches(const SceneObject& load) const {
    if (targetObject) return load.IsWithin(*targetObject);
    const auto* piece = load.GetInParents<IngredientObject>();
    if (!piece) return bounceAll;
    const FoodStep* owner = step ? step.Get() : substep ? substep->step.Get() : nullptr;
    return !piece->collected && (!owner || owner->active);
}

// Uses the same At as the real move, so the preview and the flight agree. With two bodies queued
// it leads to moveSpots[2], in points at 1/8, 2/8 and so on to the spot itself; the catching point
// is left out.
std::vector<Vec3> FoodCollect::OnwardWay(Vec3 caught) const {
    constexpr int kPoints = 8;
    if (!moveToPlace || moveObjects.size() >= moveSpots.size() || !moveSpots[moveObjects.size()]) return {};
    MoveObject way;
    way.startPos = caught;
    way.endPos = moveSpots[moveObjects.size()]->Position();
    way.curve = curve;
    std::vector<Vec3> points;
    for (int point = 1; point <= kPoints; ++point)
        points.push_back(way.At(static_cast<float>(point) / kPoints, curveHeight));
    return points;
}

void FoodCollect::CaptureTarget() {
    if (auto* pickup = targetObject->Get<PickupObject>()) {
        pickup->ForceDrop();
        pickup->TogglePickup(false);
    }
    AddMoveObject(*targetObject);
    OnCollect.Raise(*targetObject);
}

// A full hint overflows and the search goes on, so a piece whose hints are all full both overflows
// and is rejected as wrong.
void FoodCollect::OfferToStep(IngredientObject& piece, Collider& body) {
    if (!step->active) return;
    for (FoodHint* hint : step->HintsOf(piece.ingredient)) {
        if (hint->progress >= 1) {
            step->OverFlow(*hint);
            continue;
        }
        if (moveToPlace) AddMoveObject(piece.Owner());
        piece.collected = true;
        step->UpdateProgressSolid(piece.ingredient, 1);
        Reward(piece, *step);
        Settle(piece, body);
    }
    if (!piece.collected) Reject(piece, body, *step);
}

// Unlike in OfferToStep, a piece too many only overflows here: it is neither counted as wrong nor
// bounced.
void FoodCollect::OfferToHint(IngredientObject& piece, Collider& body) {
    FoodStep& owner = *substep->step;
    if (!owner.active) return;
    if (substep->ingredient != piece.ingredient) return Reject(piece, body, owner);
    if (substep->progress >= 1) {
        owner.OverFlow(*substep);
    } else {
        if (moveToPlace) AddMoveObject(piece.Owner());
        piece.collected = true;
        substep->UpdateProgressSolid(1);
        Reward(piece, owner);
        Settle(piece, body);
    }
    owner.CheckProgress();
}

// Without collectNoStep the piece is only announced; it stays uncollected, so its next entry
// announces it again.
void FoodCollect::TakeAny(IngredientObject& piece, Collider& body) {
    if (collectNoStep) {
        piece.collected = true;
        Settle(piece, body);
        if (!disableOnCollect && moveToPlace) AddMoveObject(piece.Owner());
    }
    OnCollect.Raise(piece.Owner());
}

void FoodCollect::Reward(IngredientObject& piece, const FoodStep& scorer) {
    OnCollect.Raise(piece.Owner());
    if (!scorePoints) return;
    points < 0 ? scorer.feedback->AddIngredientSolid(&Owner()) : scorer.feedback->Bobasket(points, &Owner());
}

void FoodCollect::Settle(IngredientObject& piece, Collider& body) {
    if (disableOnCollect) {
        piece.Owner().SetActive(false);
    } else {
        if (impossibleOnCollect) CauldronCollect(piece);
        if (ignoreCollisions) IgnoreCollisions(body, true);
    }
    if (setStage >= 0) piece.SetStage(setStage);
}

// The mistake is counted even when disableBounce leaves the piece where it is.
void FoodCollect::Reject(IngredientObject& piece, Collider& body, FoodStep& from) {
    from.AddWrongIngredient(piece.ingredient, kWrongPieceAmount);
    Launch(body);
}

void FoodCollect::Launch(Collider& body) {
    Rigidbody* rigidbody = body.AttachedRigidbody();
    if (disableBounce || !rigidbody) return;
    // Only the direction is kept, reversed, at speed 1: a fall of (0, -6, 0) becomes (0, 1, 0).
    rigidbody->velocity = -Normalized(rigidbody->velocity);
    OnReject.Raise(rigidbody->Owner());
}

// Out and up get equal shares, so speed 3 gives 3 sideways and 3 upwards, about 4.2 in all. A body
// exactly above the centre has no sideways direction and goes to the right.
void FoodCollect::TossClear(float speed, SceneObject& body) const {
    const Vec3 away = Normalized(Flat(body.Position() - Owner().Position()));
    body.Require<Rigidbody>().velocity = ((away == Vec3(0) ? Owner().Right() : away) + kUp) * speed;
}

void FoodCollect::CauldronCollect(IngredientObject& piece) {
    piece.pickup->SetLayer(layer::kCauldron);
    piece.rb->useGravity = false;
    for (MeshRenderer* mesh : piece.Owner().GetAllInChildren<MeshRenderer>()) {
        mesh->OwnMaterial().SetInt("_StencilComp", kStencilEqual);
        mesh->OwnMaterial().SetInt("_StencilNo", kCauldronStencil);
    }
}

void FoodCollect::IgnoreCollisions(Collider& body, bool ignore) {
    const auto own =
        ignoreAllColliders ? Owner().GetAllInChildren<Collider>() : std::vector{&Owner().Require<Collider>()};
    for (Collider* collider : own)
        if (collider != &body) Use<Physics>().IgnoreCollision(*collider, body, ignore);
}

// Moving into place

void FoodCollect::AddMoveObject(SceneObject& body) {
    // With every spot taken the body is left as it is, its pickup included.
    if (moveObjects.size() >= moveSpots.size()) return;
    if (disablePickup) TogglePickup(body, false);
    const SceneObject& spot = *moveSpots[moveObjects.size()];
    // Both poses are copied now, so moving the spot later does not redirect a body under way.
    moveObjects.push_back(
        {body, body.Position(), spot.Position(), rotateToPlace, body.Rotation(), spot.Rotation(), curve});
    if (kinematic) MakeKinematic(body);
    if (auto* marker = body.Get<TargetMarker>()) marker->SetEnabled(false);
}

void FoodCollect::OnFrame() {
    if (!moveToPlace) return;
    // By index, since a listener may empty the queue.
    for (std::size_t index = 0; index < moveObjects.size(); ++index) {
        MoveObject& move = moveObjects[index];
        move.Move(moveSpeed, curveHeight);
        // The exchange lets OnFinishMove go out once for each body. It is set before the event,
        // after which the entry must not be touched, as a listener may have cleared the queue.
        if (move.progress < 1 || std::exchange(move.finishedMove, true)) continue;
        if (changeParent) move.transform->SetParent(&Owner());
        OnFinishMove.Raise(*move.transform);
    }
    // Also true of an empty queue, so a step whose requirements are met does not wait for bodies
    // that were never queued.
    const bool arrived = std::ranges::all_of(moveObjects, &MoveObject::finishedMove);
    if (arrived && step && step->requirementsMet && step->waiting && !step->finished) step->StopWaiting();
}

void FoodCollect::ReleaseObject() {
    if (!targetObject) return;
    TogglePickup(*targetObject, true);
    // Frees the first spot again, so that the target can be captured anew.
    ClearMoveObjects();
}

}  // namespace mirelo
