#include "game/animals/movement/animal_navigator.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/waypoint.h"
#include "game/layers.h"
#include "game/wander_point.h"

namespace mirelo {
namespace {

constexpr float kTargetMovedMetres = 0.005f;
constexpr float kFreeArrivalMetres = 0.3f;
constexpr float kLeapAimDegrees = 10;
constexpr float kMissedLandingMetres = 0.5f;
constexpr float kLinkStartMetres = 0.2f;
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

SceneObject* AnimalNavigator::ClearNextTarget(const AnimalTarget& from) const {
    return ClearOffer(
        *agent, [&from] { return from.NextTarget(); }, [](const SceneObject& next) { return next.Position(); });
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
        LandFromLink();
    }
    agent->stoppingDistance = stoppingDistance;
    agent->SetNextPosition(Owner().Position());
    CheckMovingTarget();
    if (isWaiting && (waitLeft -= Time::Delta()) <= 0) SetTarget(waypoint ? ClearNextTarget(*waypoint) : nullptr);
    const bool footed = animal->Grounded() || animal->ActiveState() == AnimalMotor::State::Swim;
    if (footed && !isWaiting && !animal->InAction()) UpdateAgent();
}

/// A leap that was knocked aside or fell short leaves the animal away from the link's far end, where the agent would
/// think it stood: it plans afresh from where it landed.
void AnimalNavigator::LandFromLink() {
    const LinkCrossing* crossing = agent->CurrentLink();
    const bool missed = crossing && Distance(Owner().Position(), crossing->end) > kMissedLandingMetres;
    agent->CompleteOffMeshLink();
    if (!missed) return;
    ResetAgent();
    SetDestination(destination);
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
    // The agent takes up a link from a little way off, or from the mesh's edge beside an animal that stands off it;
    // a leap from there, or from nearer the end than the start, would catch on what it leaps onto. The animal walks
    // to the start first.
    const Vec3 toStart = Flat(crossing.start - Owner().Position());
    const bool pastStart =
        Length(Flat(crossing.end - Owner().Position())) < Length(Flat(crossing.end - crossing.start));
    if (Length(toStart) > kLinkStartMetres || pastStart) return animal->Move(Normalized(toStart));
    const Vec3 way = crossing.end - Owner().Position();
    const bool leap = crossing.link && crossing.link->area == nav_area::kJump;
    // A long body that turned in mid-leap would knock against the posts it leaps past: it faces the way first.
    if (leap && Angle(Flat(Owner().Forward()), Flat(way)) > kLeapAimDegrees) {
        animal->StopMoving();
        return animal->LookAlong(way);
    }
    onLink = true;
    if (!crossing.link) return;
    const SceneObject& link = crossing.link->Owner();
    if (auto* zone = link.GetInParents<ActionZone>()) {
        zone->Arrived(*animal, zone->WaitTime());
    } else if (link.tag == tag::kFly || link.tag == tag::kClimb) {
        BeginFreeMove(crossing.end + kUp * kFreeArrivalMetres, link.tag == tag::kClimb);
    } else if (leap) {
        animal->Leap(way, kLeapReach * jumpLengthMultiplier * Clamp(Length(Flat(way)), 0.1f, 5),
                     jumpHeightMultiplier * Clamp(way.y, 0.1f, 10));
    }
}

}  // namespace mirelo
