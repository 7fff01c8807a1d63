#pragma once

#include <memory>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

class dtObstacleAvoidanceQuery;

namespace mirelo {

class NavObstacle;
class OffMeshLink;

/// The link that an agent has come to, with its ends in the order of travel.
struct LinkCrossing {
    Ref<OffMeshLink> link;
    Vec3 start, end;
};

/// Plans a way over the navigation mesh and says where to steer. Each frame, after the frame hooks, it advances its own
/// "next position" along the path. Paths are ready at once. Calls on an inactive or off-mesh agent do nothing.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;  ///< Metres per second.
    float stoppingDistance = 0.0f;
    float radius = 0.3f;  ///< The room it wants from other agents.
    AreaMask areaMask = kAllAreas;
    /// How many times dearer area 0 is to this agent. Above 1 it keeps to the other areas, and cuts no corners.
    float plainGroundCost = 1;
    bool isStopped = false;  ///< Keeps the path, but stands still.
    bool avoidOthers = true;
    /// Keeps clear of `NavObstacle`s too, while it avoids others at all.
    bool avoidObstacles = true;
    /// Seconds it waits for an obstacle that stands in its way before it goes on regardless, until none is near.
    float patience = 2;
    /// Whether the object follows the agent. If not, let the agent follow the object with `SetNextPosition`.
    bool updatePosition = true;
    bool updateRotation = true;
    /// If not, the agent waits at a link for `CompleteOffMeshLink`.
    bool autoTraverseOffMeshLink = true;

    bool IsOnNavMesh();
    /// False when no way to near that point was found.
    bool SetDestination(Vec3 point);
    void ResetPath();
    /// Puts the agent and its object on the mesh near the point, and forgets the path.
    bool Warp(Vec3 point);

    Vec3 NextPosition();
    /// Slides the agent over the mesh towards the point; from far off it starts afresh there.
    void SetNextPosition(Vec3 point);

    bool HasPath() const;
    PathStatus Status() const;
    /// The last point asked for, moved onto the mesh.
    Vec3 Destination() const;
    /// The agent's position, then each corner ahead.
    std::vector<Vec3> Corners() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// The next corner.
    Vec3 SteeringTarget() const;
    /// Towards the next corner, bent round other agents as chosen in the last navigation phase; zero within
    /// `stoppingDistance` of the end.
    Vec3 DesiredVelocity() const;

    /// Its patience with an obstacle in the way has run out, and it goes on regardless until none is near.
    bool SqueezingBy() const;

    /// Metres from the point to the edge of the nearest other agent or obstacle on its storey, or to where another
    /// agent is going; infinite with nobody about.
    float RoomAt(Vec3 point) const;

    /// Null unless the agent stands at, or is on, a link.
    const LinkCrossing* CurrentLink() const;
    void CompleteOffMeshLink();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    struct State;

    void Sense(float seconds);
    void ChooseWay(float seconds);
    void Advance(float seconds);
    void PlaceAt(Vec3 point);
    void Plan();
    void LookAhead();
    void BeginLinkIfReached();
    bool Moving() const;
    Vec3 Heading() const;
    struct Surroundings;
    Surroundings Survey() const;
    void AddWalls(dtObstacleAvoidanceQuery& query);
    void WaitForObstacles(bool obstacleNear, float seconds);

    std::unique_ptr<State> state;
};

/// Something that agents keep clear of, though it neither plans nor gives way itself, such as the player. Its velocity
/// is what its object did between two navigation phases.
class NavObstacle : public Component {
public:
    float radius = 0.3f;  ///< Metres, at the object's own scale.

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    friend class NavAgent;

    void Sense(float seconds);

    NavWorld* world = nullptr;  ///< Set while enabled.
    Vec3 position;
    Vec3 velocity;
    float reach = 0;  ///< The radius in the world.
    bool sensed = false;
};

}  // namespace mirelo
