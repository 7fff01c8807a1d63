#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class AnimalMotor;
class AnimalTarget;
class NavAgent;
struct LinkCrossing;

/// Walks an animal to a target: its agent plans, and its motor is steered along the plan.
class AnimalNavigator : public Component {
public:
    Ref<NavAgent> agent;
    Ref<AnimalMotor> animal;
    Ref<SceneObject> target;
    Vec3 destination;
    float defaultStoppingDistance = 0.5f;
    float stoppingDistance = 0.5f;
    float walkDistance = 1;
    float remainingDistance = 0;
    /// Goes on from a waypoint to the next one.
    bool autoNextTarget = true;
    float jumpHeightMultiplier = 1.1f;
    float jumpLengthMultiplier = 0.8f;

    bool hasArrived = false;
    bool isWaiting = false;
    bool freeMove = false;  ///< flying or climbing straight to the destination
    bool movingTarget = false;

    Event<SceneObject*> OnTargetSet;
    Event<SceneObject*> OnTargetArrived;
    Event<Vec3> OnTargetPositionArrived;

    /// Null stops it.
    void SetTarget(SceneObject* newTarget, bool move = true);
    void SetDestination(Vec3 point);
    /// Halts the agent and the animal, and ends what it was doing.
    void Stop();

    void OnCreate() override;
    void OnDisable() override { EndFreeMove(); }

protected:
    /// The frame's work: follow the target, steer, arrive.
    void Updating();
    /// Forgets the path, and finds the mesh afresh.
    void ResetAgent();
    virtual void TargetChanged(AnimalTarget* /*place*/) {}
    /// One of the place's group, clear of others if it can be: a cat does not settle on another.
    SceneObject* ClearNextTarget(const AnimalTarget& from) const;
    /// Stays at a waypoint for as long as the waypoint asked.
    bool Resting() const { return isWaiting && waitLeft > 0; }
    virtual void Steered() {}

private:
    void LandFromLink();
    void CheckMovingTarget();
    void UpdateAgent();
    void FreeMovement();
    void BeginFreeMove(Vec3 goal, bool climbing);
    void EndFreeMove();
    void Arrive_Destination();
    void CheckOffMeshLinks(const LinkCrossing& crossing);

    Ref<AnimalTarget> waypoint;
    Vec3 lastTargetPosition;
    Vec3 freeGoal;
    float waitLeft = 0;
    bool onLink = false;
};

}  // namespace mirelo
