#include "engine/navigation/nav_agent.h"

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
constexpr float kAvoidanceLookAhead = 1;
constexpr float kSameStorey = 1.5f;
constexpr float kArrived = 1e-3f;

constexpr int kFramesBetweenShortcuts = 15;
constexpr float kTurnDegreesPerSecond = 360;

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

    std::optional<LinkCrossing> crossing;
    Vec3 linkPosition;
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
    const auto footing = state->world->Nearest(point, kFootingReach, kAllAreas);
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
    const auto ahead =
        std::ranges::find_if(corners, [&](Vec3 corner) { return Length(Flat(corner - corners[0])) > kPassed; });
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

Vec3 NavAgent::DesiredVelocity() const {
    if (isStopped || RemainingDistance() <= std::max(stoppingDistance, kArrived)) return {};
    const Vec3 heading = Normalized(Flat(state->steeringTarget - state->Position()));
    return (avoidOthers && !state->crossing ? RoundOthers(heading) : heading) * speed;
}

/// Veers to the side of each agent that stands in the way, the harder the nearer it is.
Vec3 NavAgent::RoundOthers(Vec3 heading) const {
    const Vec3 right = Cross(kUp, heading);
    float veer = 0;
    for (const NavAgent* other : state->world->agents) {
        if (other == this || !other->state->onMesh) continue;
        const Vec3 offset = other->state->Position() - state->Position();
        const float room = radius + other->radius;
        const float ahead = Dot(offset, heading), aside = Dot(offset, right);
        if (ahead <= 0 || ahead > state->remaining || std::abs(aside) > room || std::abs(offset.y) > kSameStorey)
            continue;
        const float urgency = InverseLerp(room + kAvoidanceLookAhead, room + kAvoidanceLookAhead / 2, ahead) *
                              InverseLerp(room, room * 0.8f, std::abs(aside));
        veer += aside > 0 ? -urgency : urgency;
    }
    return Normalized(heading + right * Clamp(veer, -1, 1));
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

}  // namespace mirelo
