#include "game/animals/movement/animal_navigator.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/waypoint.h"
#include "game/layers.h"

namespace mirelo {
namespace {

constexpr float kTargetMovedMetres = 0.005f;
constexpr float kFreeArrivalMetres = 0.3f;
constexpr float kAlignSeconds = 0.15f;
/// A leap's reach for each unit of its length factor, in metres.
constexpr float kLeapReach = 1.25f;

}  // namespace

void AnimalNavigator::OnCreate() {
    animal = Owner().Require<AnimalMotor>();
    agent = Owner().Require<NavAgent>();
    agent->updatePosition = agent->updateRotation = agent->autoTraverseOffMeshLink = false;
    // The motor does the moving; the agent only gives the way.
    agent->speed = 1;
    // Animals come right up to the player, to be petted or to follow.
    agent->avoidObstacles = false;
    destination = Owner().Position();
}

void AnimalNavigator::SetTarget(SceneObject* newTarget, bool move) {
    isWaiting = false;
    animal->InterruptAction();
    target = newTarget;
    waypoint = nullptr;
    OnTargetSet.Raise(newTarget);
    if (!newTarget) return Stop();

    destination = lastTargetPosition = newTarget->Position();
    waypoint = newTarget->GetInParents<AnimalTarget>();
    nextTarget = waypoint ? waypoint->NextTarget() : nullptr;
    TargetChanged(waypoint);
    hasArrived = false;
    remainingDistance = kInfinity;
    if (move) SetDestination(destination);
    if (move && waypoint && waypoint->inAir && animal->canFly) BeginFreeMove(destination, false);
    if (newTarget == &Owner()) target = nullptr;
}

void AnimalNavigator::SetDestination(Vec3 point) {
    destination = point;
    agent->isStopped = false;
    agent->SetDestination(point);
}

void AnimalNavigator::Stop() {
    agent->isStopped = true;
    animal->InterruptAction();
    animal->StopMoving();
}

void AnimalNavigator::ResetAgent() {
    EndFreeMove();
    onLink = false;
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void AnimalNavigator::Updating() {
    if (freeMove) return FreeMovement();
    if (onLink) {
        if (!animal->Grounded() || animal->InAction()) return;
        onLink = false;
        agent->CompleteOffMeshLink();
    }
    agent->stoppingDistance = stoppingDistance;
    agent->SetNextPosition(Owner().Position());
    CheckMovingTarget();
    if (isWaiting && (waitLeft -= Time::Delta()) <= 0) SetTarget(nextTarget);
    const bool footed = animal->Grounded() || animal->ActiveState() == AnimalMotor::State::Swim;
    if (footed && !isWaiting && !animal->InAction()) UpdateAgent();
}

void AnimalNavigator::CheckMovingTarget() {
    if (!target) return;
    const Vec3 position = target->Position();
    movingTarget = Distance(position, std::exchange(lastTargetPosition, position)) > kTargetMovedMetres;
    if (movingTarget) SetDestination(position);
}

void AnimalNavigator::UpdateAgent() {
    if (!agent->IsOnNavMesh()) return;
    remainingDistance = agent->RemainingDistance();
    if (remainingDistance > stoppingDistance) {
        hasArrived = false;
        animal->Move(Normalized(agent->DesiredVelocity()));
        Steered();
        if (const LinkCrossing* crossing = agent->CurrentLink()) CheckOffMeshLinks(*crossing);
    } else if (!hasArrived) {
        Arrive_Destination();
    }
}

void AnimalNavigator::Arrive_Destination() {
    hasArrived = true;
    remainingDistance = 0;
    agent->ResetPath();
    Stop();
    OnTargetArrived.Raise(target);
    OnTargetPositionArrived.Raise(destination);
    if (!waypoint) return;
    waitLeft = waypoint->WaitTime();
    isWaiting = autoNextTarget;
    // A path that was cleared counts as an arrival too, but is no reason to lie down in the street.
    if (Distance(Owner().Position(), waypoint->Owner().Position()) < 2 * stoppingDistance + 1) {
        waypoint->Arrived(*animal, waitLeft);
    } else {
        waitLeft = 0;
    }
}

void AnimalNavigator::BeginFreeMove(Vec3 goal, bool climbing) {
    freeMove = true;
    freeGoal = goal;
    animal->Activate(climbing || !animal->canFly ? AnimalMotor::State::Climb : AnimalMotor::State::Fly);
}

void AnimalNavigator::EndFreeMove() {
    if (!std::exchange(freeMove, false)) return;
    animal->StopMoving();
    animal->Activate(AnimalMotor::State::Fall);
}

void AnimalNavigator::FreeMovement() {
    const Vec3 way = freeGoal - Owner().Position();
    if (Length(way) > kFreeArrivalMetres) return animal->Move(Normalized(way));
    EndFreeMove();
    if (!onLink) Arrive_Destination();
}

void AnimalNavigator::CheckOffMeshLinks(const LinkCrossing& crossing) {
    onLink = true;
    if (!crossing.link) return;
    const SceneObject& link = crossing.link->Owner();
    const Vec3 way = crossing.end - Owner().Position();
    if (auto* zone = link.GetInParents<ActionZone>()) {
        zone->Arrived(*animal, zone->WaitTime());
    } else if (link.tag == tag::kFly || link.tag == tag::kClimb) {
        BeginFreeMove(crossing.end + kUp * kFreeArrivalMetres, link.tag == tag::kClimb);
    } else if (crossing.link->area == nav_area::kJump) {
        animal->LookAlong(way, kAlignSeconds);
        animal->Leap(way, kLeapReach * jumpLengthMultiplier * Clamp(Length(Flat(way)), 0.1f, 5),
                     jumpHeightMultiplier * Clamp(way.y, 0.1f, 10));
    }
}

}  // namespace mirelo
