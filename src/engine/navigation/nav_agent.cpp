#include "engine/navigation/nav_agent.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

#include <algorithm>

#include "engine/navigation/backend/nav_world.h"

namespace mirelo {
namespace {

// All in metres.
constexpr float kFootingReach = 2;
constexpr float kDestinationReach = 10;
constexpr float kLongestSlide = 1;
constexpr float kLinkStartReach = 0.35f;
constexpr float kShortcutRange = 12;
constexpr float kNeighbourRange = 4;
constexpr float kSameStorey = 1.5f;
constexpr float kWallRange = 2.5f;
constexpr float kArrived = 1e-3f;
constexpr float kOverlapMargin = 0.01f;

constexpr int kFramesBetweenShortcuts = 15;
constexpr float kTurnDegreesPerSecond = 360;
/// Going on at less than this share of its speed, an agent is held up.
constexpr float kHeldUpShare = 0.25f;
// Metres between an agent and an obstacle that it waits for, and over which it slows down before it.
constexpr float kWaitingGap = 0.3f;
constexpr float kDrawingUpDistance = 1;

// Velocities are sampled in rings round the wanted one; each is scored by how far it strays from the wanted and the
// present velocity, which side it passes on, and how soon it would touch someone within the horizon.
constexpr dtObstacleAvoidanceParams kAvoidance{
    .velBias = 0.5f,
    .weightDesVel = 2,
    .weightCurVel = 0.75f,
    .weightSide = 0.75f,
    .weightToi = 2.5f,
    .horizTime = 2.5f,  // seconds
    .gridSize = 33,
    .adaptiveDivs = 7,
    .adaptiveRings = 2,
    .adaptiveDepth = 5,
};

}  // namespace

struct NavAgent::State {
    State() { corridor.init(NavWorld::kLongestRoute + 1); }

    Vec3 Position() const { return crossing ? linkPosition : PointOf(corridor.getPos()); }
    static Vec3 PointOf(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

    NavWorld* world = nullptr;  ///< Set while enabled.
    int meshVersion = -1;       ///< The one that the corridor was made on.
    bool onMesh = false;
    Vec3 offMeshPosition;
    dtPathCorridor corridor;

    bool hasPath = false;
    PathStatus status = PathStatus::Complete;
    Vec3 destination;
    AreaMask plannedAreas = 0;
    std::vector<Vec3> corners;
    Vec3 steeringTarget;
    float remaining = 0;
    std::optional<Vec3> passedCorner;  ///< The last one of this path that it came to.

    std::optional<LinkCrossing> crossing;
    Vec3 linkPosition;

    // Measured at the start of each navigation phase, whatever moved the agent.
    Vec3 sensedAt;
    Vec3 velocity;
    Vec3 wanted;  ///< Its velocity along the path, before avoiding anyone.
    /// The chosen velocity over `speed`, sideways in x and along the heading in z.
    Vec3 avoidance = kForward;

    dtLocalBoundary walls;  ///< Those near where it stood when they were last gathered.
    int wallsVersion = -1;  ///< Of the mesh they were gathered on.
    float heldSeconds = 0;  ///< Held up by obstacles, less the time since spent going on.
    bool impatient = false;
};

NavAgent::NavAgent() : state(std::make_unique<State>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    state->world = &Use<Navigation>().World();
    state->world->agents.push_back(this);
    state->meshVersion = -1;
    state->destination = state->offMeshPosition = Owner().Position();
}

void NavAgent::OnDisable() {
    ResetPath();
    std::erase(state->world->agents, this);
    state->world = nullptr;
    state->onMesh = false;
}

bool NavAgent::IsOnNavMesh() {
    if (!state->world) return false;
    state->world->Query();
    if (state->meshVersion != state->world->version && !state->crossing)
        PlaceAt(state->onMesh ? state->Position() : Owner().Position());
    return state->onMesh;
}

/// Starts afresh at the point, keeping the destination.
void NavAgent::PlaceAt(Vec3 point) {
    // Any area will do to stand on, so that an agent which was put where it may not go can still walk out.
    const auto footing = state->world->Footing(point, kFootingReach);
    state->meshVersion = state->world->version;
    state->onMesh = footing.has_value();
    state->offMeshPosition = point;
    state->crossing.reset();
    if (!footing) return;
    state->corridor.reset(footing->polygon, &footing->position.x);
    if (state->hasPath) Plan();
}

void NavAgent::Plan() {
    NavWorld& world = *state->world;
    dtPathCorridor& corridor = state->corridor;
    const MeshPoint here{corridor.getFirstPoly(), State::PointOf(corridor.getPos())};
    const auto goal = world.Nearest(state->destination, kDestinationReach, areaMask);
    Route route;
    if (goal && state->hasPath && goal->polygon == corridor.getLastPoly() && state->plannedAreas == areaMask) {
        route = {
            {corridor.getPath(), corridor.getPath() + corridor.getPathCount()}, goal->position, PathStatus::Complete};
    } else if (goal) {
        dtQueryFilter allowed = world.Filter(areaMask);
        allowed.setAreaCost(0, allowed.getAreaCost(0) * plainGroundCost);
        const bool trespassing = !world.Query().isValidPolyRef(here.polygon, &allowed);
        route = world.FindRoute(here, *goal, trespassing ? world.Filter(kAllAreas) : allowed);
    }
    state->status = route.status;
    state->hasPath = route.status != PathStatus::Invalid;
    state->plannedAreas = areaMask;
    if (!state->hasPath) return;
    state->destination = goal->position;
    corridor.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    state->passedCorner.reset();
    LookAhead();
}

void NavAgent::LookAhead() {
    if (!state->hasPath) return;
    const dtPathCorridor& corridor = state->corridor;
    auto& corners = state->corners;
    corners = state->world->CornersOf(State::PointOf(corridor.getPos()), State::PointOf(corridor.getTarget()),
                                      corridor.getPath(), corridor.getPathCount());
    if (state->crossing || corners.empty()) corners.insert(corners.begin(), state->Position());
    state->remaining = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) state->remaining += Distance(corners[i - 1], corners[i]);
    constexpr float kPassed = 0.02f;  // metres
    // Stepping aside for someone can carry an agent past a corner along the edge of the way, which the path then still
    // holds behind it; once reached, a corner stays passed, or the agent would sway about it for good.
    const auto ahead = std::find_if(std::next(corners.begin()), corners.end(), [&](Vec3 corner) {
        if (corner == state->passedCorner) return false;
        if (Length(Flat(corner - corners[0])) > kPassed) return true;
        state->passedCorner = corner;
        return false;
    });
    state->steeringTarget = ahead == corners.end() ? corners.back() : *ahead;
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsOnNavMesh()) return false;
    state->destination = point;
    Plan();
    return state->hasPath;
}

void NavAgent::ResetPath() {
    state->hasPath = false;
    state->status = PathStatus::Complete;
    state->crossing.reset();
    if (!state->onMesh) return;
    const Vec3 here = state->Position();
    state->corridor.reset(state->corridor.getFirstPoly(), &here.x);
}

bool NavAgent::Warp(Vec3 point) {
    ResetPath();
    if (state->world) PlaceAt(point);
    state->destination = state->onMesh ? state->Position() : point;
    Owner().SetPosition(state->destination);
    return state->onMesh;
}

Vec3 NavAgent::NextPosition() {
    return IsOnNavMesh() ? state->Position() : Owner().Position();
}

void NavAgent::SetNextPosition(Vec3 point) {
    if (!state->world || state->crossing || !IsFinite(point)) return;
    if (IsOnNavMesh()) {
        if (Flat(point) != Flat(state->Position())) {
            const dtQueryFilter filter = state->world->Filter(kAllAreas);
            state->corridor.movePosition(&point.x, &state->world->Query(), &filter);
            LookAhead();
        }
        if (Distance(point, state->Position()) <= kLongestSlide) return;
    }
    if (point != state->offMeshPosition) PlaceAt(point);
}

bool NavAgent::HasPath() const {
    return state->hasPath && state->onMesh;
}

PathStatus NavAgent::Status() const {
    return state->status;
}

Vec3 NavAgent::Destination() const {
    return state->destination;
}

std::vector<Vec3> NavAgent::Corners() const {
    return HasPath() ? state->corners : std::vector<Vec3>();
}

float NavAgent::RemainingDistance() const {
    return HasPath() ? state->remaining : 0;
}

Vec3 NavAgent::SteeringTarget() const {
    return HasPath() ? state->steeringTarget : state->onMesh ? state->Position() : Owner().Position();
}

bool NavAgent::Moving() const {
    return !isStopped && RemainingDistance() > std::max(stoppingDistance, kArrived);
}

Vec3 NavAgent::Heading() const {
    return Normalized(Flat(state->steeringTarget - state->Position()));
}

Vec3 NavAgent::DesiredVelocity() const {
    if (!Moving()) return {};
    const Vec3 heading = Heading();
    if (!avoidOthers || state->crossing) return heading * speed;
    const Vec3 aside = Cross(kUp, heading);
    return (aside * state->avoidance.x + heading * state->avoidance.z) * speed;
}

/// How fast the agent went since the last phase, and where it would go now if it were alone.
void NavAgent::Sense(float seconds) {
    const Vec3 here = state->onMesh ? state->Position() : Owner().Position();
    const Vec3 step = Flat(here - std::exchange(state->sensedAt, here));
    // A warp or a leap is no speed to avoid.
    state->velocity = seconds > 0 && Length(step) <= kLongestSlide ? step / seconds : Vec3();
    state->wanted = state->onMesh && Moving() && !state->crossing ? Heading() * speed : Vec3();
}

/// What an agent keeps clear of: circles for the sampler, nearest first.
struct NavAgent::Surroundings {
    struct Circle {
        float distance;
        Vec3 at;
        float radius;
        Vec3 velocity, wanted;
    };
    std::vector<Circle> circles;
    bool obstacleNear = false;  ///< heeded or not
    /// Metres to go before it would touch an obstacle that stands on its destination.
    float roomBeforeGoal = kInfinity;
};

/// Takes the velocity nearest the wanted one that keeps clear of the others near for a while, and of the walls. Each
/// takes half the turn, trusting the other to do the same, so two meeting head-on both keep to one side. The veer is
/// small enough for the path, which keeps to the mesh, to take the agent back.
void NavAgent::ChooseWay(float seconds) {
    state->avoidance = kForward;
    if (!avoidOthers || state->wanted == Vec3()) return WaitForObstacles(false, seconds);
    const Surroundings near = Survey();
    // Going round what stands on the goal leads nowhere: the agent draws up before it and waits.
    const float approach = Clamp01((near.roomBeforeGoal - kWaitingGap) / kDrawingUpDistance);
    state->avoidance = kForward * approach;
    if (!near.circles.empty()) {
        dtObstacleAvoidanceQuery& query = state->world->avoidance;
        query.reset();
        for (const auto& circle : near.circles)
            query.addCircle(&circle.at.x, circle.radius, &circle.velocity.x, &circle.wanted.x);
        AddWalls(query);
        const Vec3 here = state->Position();
        const Vec3 wanted = state->wanted * approach;
        Vec3 chosen;
        query.sampleVelocityAdaptive(&here.x, radius, speed, &state->velocity.x, &wanted.x, &chosen.x, &kAvoidance);
        const Vec3 heading = Heading();
        state->avoidance = Vec3(Dot(chosen, Cross(kUp, heading)), 0, Dot(chosen, heading)) / speed;
    }
    WaitForObstacles(near.obstacleNear, seconds);
}

NavAgent::Surroundings NavAgent::Survey() const {
    const Vec3 here = state->Position();
    Surroundings near;
    const auto distanceTo = [&](Vec3 at, float reach) -> std::optional<float> {
        const Vec3 offset = at - here;
        const float distance = Length(Flat(offset));
        if (distance < kNeighbourRange + reach && std::abs(offset.y) <= kSameStorey) return distance;
        return std::nullopt;
    };
    for (const NavAgent* other : state->world->agents) {
        if (other == this || !other->state->onMesh) continue;
        const Vec3 at = other->state->Position();
        const auto distance = distanceTo(at, other->radius);
        if (!distance) continue;
        // The sampler makes an overlap the dearer the faster it is left, so two that stand closer than the room they
        // want would hold each other to a crawl: the other counts only as wide as the gap between them.
        const float width = std::min(other->radius, *distance - radius - kOverlapMargin);
        if (width > 0) near.circles.push_back({*distance, at, width, other->state->velocity, other->state->wanted});
    }
    for (const NavObstacle* obstacle : state->world->obstacles) {
        if (!avoidObstacles || !obstacle->sensed) continue;
        const auto distance = distanceTo(obstacle->position, obstacle->reach);
        if (!distance) continue;
        near.obstacleNear = true;
        if (state->impatient) continue;
        const float touching = radius + obstacle->reach;
        if (Length(Flat(obstacle->position - state->destination)) < touching) {
            near.roomBeforeGoal = std::min(near.roomBeforeGoal, *distance - touching);
            continue;
        }
        // The sampler takes every circle to give way by half of any turn. One twice as far off and twice as big,
        // closing at twice the speed, meets the agent at just the moments when this one would, which gives no way.
        const Vec3 closing = 2.0f * obstacle->velocity - state->velocity;
        near.circles.push_back(
            {*distance, here + 2.0f * (obstacle->position - here), 2 * touching - radius, closing, obstacle->velocity});
    }
    // Ties keep the order in which they came, so the choice does not depend on where they lie in memory.
    std::ranges::stable_sort(near.circles, {}, &Surroundings::Circle::distance);
    if (near.circles.size() > NavWorld::kMostNeighbours) near.circles.resize(NavWorld::kMostNeighbours);
    return near;
}

void NavAgent::AddWalls(dtObstacleAvoidanceQuery& query) {
    dtLocalBoundary& walls = state->walls;
    const Vec3 here = state->Position();
    if (state->wallsVersion != state->world->version ||
        Distance(State::PointOf(walls.getCenter()), here) > kWallRange / 4) {
        const dtQueryFilter filter = state->world->Filter(areaMask);
        walls.update(state->corridor.getFirstPoly(), &here.x, kWallRange, &state->world->Query(), &filter);
        state->wallsVersion = state->world->version;
    }
    for (int i = 0; i < walls.getSegmentCount(); ++i) {
        const float* wall = walls.getSegment(i);
        // Only the side that faces the agent stops it.
        if (dtTriArea2D(&here.x, wall, wall + 3) >= 0) query.addSegment(wall, wall + 3);
    }
}

/// Something that gives no way may stand in a doorway. The agent waits for it a while, then squeezes by.
void NavAgent::WaitForObstacles(bool obstacleNear, float seconds) {
    if (!obstacleNear) {
        state->heldSeconds = 0;
        state->impatient = false;
        return;
    }
    const bool heldUp = state->avoidance.z < kHeldUpShare;
    state->heldSeconds = std::max(state->heldSeconds + (heldUp ? seconds : -seconds), 0.0f);
    if (state->heldSeconds > patience) state->impatient = true;
}

bool NavAgent::SqueezingBy() const {
    return state->impatient;
}

float NavAgent::RoomAt(Vec3 point) const {
    if (!state->world) return kInfinity;
    float room = kInfinity;
    const auto keepClearOf = [&](Vec3 at, float reach) {
        if (std::abs(at.y - point.y) <= kSameStorey) room = std::min(room, Length(Flat(at - point)) - reach);
    };
    for (const NavAgent* other : state->world->agents) {
        if (other == this || !other->state->onMesh) continue;
        keepClearOf(other->state->Position(), other->radius);
        if (other->HasPath()) keepClearOf(other->state->destination, other->radius);
    }
    for (const NavObstacle* obstacle : state->world->obstacles) {
        if (obstacle->sensed) keepClearOf(obstacle->position, obstacle->reach);
    }
    return room;
}

const LinkCrossing* NavAgent::CurrentLink() const {
    return state->crossing ? &*state->crossing : nullptr;
}

void NavAgent::CompleteOffMeshLink() {
    state->crossing.reset();
    if (IsOnNavMesh()) LookAhead();
}

void NavAgent::BeginLinkIfReached() {
    constexpr int kCornersAhead = 4;
    Vec3 corners[kCornersAhead];
    unsigned char kinds[kCornersAhead];
    dtPolyRef polygons[kCornersAhead];
    dtNavMeshQuery& query = state->world->Query();
    const dtQueryFilter filter = state->world->Filter(areaMask);
    const int count = state->corridor.findCorners(&corners[0].x, kinds, polygons, kCornersAhead, &query, &filter);
    if (count == 0) return;

    const int last = count - 1;
    if (!(kinds[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
        // A search follows polygon edges, which leaves kinks on open ground; looking ahead now and then takes them out.
        if (count > 1 && plainGroundCost == 1 && Time::Frame() % kFramesBetweenShortcuts == 0)
            state->corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &query, &filter);
        return;
    }
    if (Length(Flat(corners[last] - state->Position())) > kLinkStartReach) return;
    state->linkPosition = state->Position();
    LinkCrossing crossing{state->world->LinkOf(polygons[last]), {}, {}};
    dtPolyRef passed[2];
    if (state->corridor.moveOverOffmeshConnection(polygons[last], passed, &crossing.start.x, &crossing.end.x, &query))
        state->crossing = crossing;
}

void NavAgent::Advance(float seconds) {
    if (!state->hasPath || !IsOnNavMesh() || isStopped || seconds <= 0) return;
    if (!state->crossing) BeginLinkIfReached();
    const Vec3 before = state->Position();
    if (!state->crossing) {
        const Vec3 next =
            before + ClampLength(DesiredVelocity() * seconds, Length(Flat(state->steeringTarget - before)));
        const dtQueryFilter filter = state->world->Filter(kAllAreas);
        if (next != before) state->corridor.movePosition(&next.x, &state->world->Query(), &filter);
    } else if (autoTraverseOffMeshLink) {
        state->linkPosition = MoveTowards(before, state->crossing->end, speed * seconds);
        if (state->linkPosition == state->crossing->end) CompleteOffMeshLink();
    }
    LookAhead();

    const Vec3 step = Flat(state->Position() - before);
    if (updatePosition) Owner().SetPosition(state->Position());
    if (updateRotation && SqrLength(step) > 0)
        Owner().SetRotation(TurnTowards(Owner().Rotation(), LookRotation(step), kTurnDegreesPerSecond * seconds));
}

void NavObstacle::OnEnable() {
    world = &Use<Navigation>().World();
    world->obstacles.push_back(this);
    sensed = false;
}

void NavObstacle::OnDisable() {
    std::erase(world->obstacles, this);
    world = nullptr;
}

void NavObstacle::Sense(float seconds) {
    const Vec3 here = Owner().Position();
    const Vec3 step = Flat(here - position);
    // A warp or a leap is no speed to avoid.
    velocity = sensed && seconds > 0 && Length(step) <= kLongestSlide ? step / seconds : Vec3();
    position = here;
    reach = radius * Owner().WorldScale().x;
    sensed = true;
}

}  // namespace mirelo
