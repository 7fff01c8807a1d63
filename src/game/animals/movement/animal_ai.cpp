#include "game/animals/movement/animal_ai.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/toys/toy.h"
#include "game/animals/waypoint.h"
#include "game/free_floor.h"
#include "game/items/house/enter_house.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/wander_point.h"

namespace mirelo {
namespace {

using State = AnimalMotor::State;

constexpr float kFollowMetres = 2;
constexpr float kCafeTrotChance = 0.1f;
constexpr float kNeckMetres = 0.25f;  // it stops at the stopping distance, so must reach a little beyond
constexpr float kProgressMetres = 0.1f;
// Between its body and the floor that can be walked, beyond which it stands where none can, as under a piece of
// furniture put down over it.
constexpr float kOffFloorMetres = 0.3f;
// Seconds without progress.
constexpr float kStuckCheckSeconds = 1;
constexpr float kStuckMovingSeconds = 2;
constexpr float kStuckFallingSeconds = 5;
constexpr float kStuckWaitingSeconds = 30;
constexpr float kBoredSeconds = 5;
constexpr float kRefollowSeconds = 2;
// Beside the body, the room that a follower leaves the camera's view of whom it follows.
constexpr float kViewLaneMetres = 0.5f;
constexpr float kBesideLanes = 1.5f;  // how far beside them it comes to stand, in widths of that room
constexpr float kBesideReachedMetres = 0.3f;
constexpr float kSidestepSeconds = 4;  // one still in the way after that stays there until it next follows

}  // namespace

void AnimalAI::OnCreate() {
    AnimalNavigator::OnCreate();
    kitty = Owner().Require<kitty_AI>();
    player = MireloGlobal::player();
    spawnPos = lastPos = Owner().Position();
    idleTime = Time::Now();
}

void AnimalAI::OnDisable() {
    AnimalNavigator::OnDisable();
    if (!animal) return;
    animal->StopMoving();
    animal->speedMultiplier = 1;
}

void AnimalAI::OnFrame() {
    if (customAI) return;
    // Even one that waits by her, to be greeted or ridden, must not wait up on the hedge.
    if (falling) GetDownWhereLanded();
    if (paused) {
        agent->isStopped = true;
        return;
    }
    if (scrambling) return FindWayAfresh();
    if (WaitsWhileSheFurnishes()) {
        agent->isStopped = true;
        return;
    }
    const bool eager = toyActive || (team == Animal_Team::Party && !WaitsOutside());
    animal->speedMultiplier = eager ? std::max(1.0f, eagerPace / std::sqrt(Owner().WorldScale().x)) : 1;
    if (toyActive) return UpdateToy();
    switch (team) {
        case Animal_Team::Party: UpdateParty(); break;
        case Animal_Team::Cafe: UpdateCafe(); break;
        case Animal_Team::Free: UpdateStroll(randomWander); break;
    }
}

// Teams

void AnimalAI::SetTeam(Animal_Team newTeam) {
    team = newTeam;
    defaultGroundSpeed = AnimalMotor::kMiddleGear;
    if (team == Animal_Team::Party) {
        SetTarget(&player->Owner());
        StopDistance(kFollowMetres);
    } else if (team == Animal_Team::Cafe) {
        ResetWaypoint();
        defaultGroundSpeed = AnimalMotor::kSlowestGear;
    } else {
        // One that has no home to go to must not go on following the player or the café's waypoints.
        SetTarget(tempOwner ? tempOwner : myOwner);
        ResetStoppingDistance();
    }
    ResetAgent();
}

void AnimalAI::ResetAI() {
    ResetAgent();
    kitty->ResetTeam();
}

void AnimalAI::TargetChanged(AnimalTarget* place) {
    if (team != Animal_Team::Cafe) return;
    stoppingDistance = place ? place->stoppingDistance : defaultStoppingDistance;
    defaultGroundSpeed = Rng().Chance(kCafeTrotChance) ? AnimalMotor::kMiddleGear : AnimalMotor::kSlowestGear;
}

void AnimalAI::ResetWaypoint() {
    // The waypoints are indoors, where a big animal does not fit.
    if (kitty->sizeClass == kitty_AI::kBig) return SetTarget(cafeWander);
    const auto* first = player->defaultCafe ? player->defaultCafe->Get<AnimalTarget>() : nullptr;
    SetTarget(first ? ClearNextTarget(*first) : nullptr);
}

void AnimalAI::StopDistance(float metres) {
    stoppingDistance = static_cast<float>(kitty->sizeClass) * metres;
    walkDistance = 2 * stoppingDistance;
}

void AnimalAI::PauseAnimal() {
    Stop();
    paused = true;
}

void AnimalAI::UnpauseAnimal() {
    if (agent->IsOnNavMesh()) agent->isStopped = false;
    paused = false;
}

// In furniture mode she is hidden at the cursor, which a follower would otherwise trail round the room.
bool AnimalAI::WaitsWhileSheFurnishes() const {
    return team == Animal_Team::Party && player && player->FurnitureCursorOn();
}

bool AnimalAI::WaitsOutside() const {
    const EnterHouse* house = MireloGlobal::house();
    return kitty->sizeClass == kitty_AI::kBig && house && house->insideHouse;
}

void AnimalAI::UpdateParty() {
    if (WaitsOutside()) {
        if (!agent->IsOnNavMesh()) return;
        if (agent->RemainingDistance() < stoppingDistance) RandomWander();
    } else {
        FollowPlayer();
    }
    CheckStuck();
    Updating();
    GearByDistance();
    StepOutOfView();
}

/// A follower that came to a stop in the camera's way, in front of whom it follows or so near the camera that the
/// picture leaves it out, walks up beside them, and stops there.
void AnimalAI::StepOutOfView() {
    const Camera* camera = Camera::Main();
    // A path that was cleared counts as an arrival too; only one that stands by its target steps aside. Indoors the
    // walls are cut away before the camera, and there is no room between the furniture to walk round.
    const EnterHouse* house = MireloGlobal::house();
    const bool standsBy =
        hasArrived && target && agent->IsOnNavMesh() && !(house && house->insideHouse) &&
        Length(Flat(target->Position() - Owner().Position())) <= stoppingDistance + kBesideReachedMetres;
    if (!standsBy) sidestepStart = kInfinity;
    const bool inTime = sidestepStart == kInfinity || Time::Now() - sidestepStart < kSidestepSeconds;
    const std::optional<Vec3> beside = standsBy && inTime && camera ? PlaceInView(*camera) : std::nullopt;
    // By the mesh, round whatever stands between; a place that is not on it, as beside a table, is given up.
    const NavPath way = beside ? Use<Navigation>().FindPath(Owner().Position(), *beside, agent->areaMask) : NavPath{};
    const bool getsThere = way.status == PathStatus::Complete && way.corners.size() >= 2 &&
                           Length(Flat(way.corners.back() - *beside)) < kBesideReachedMetres;
    if (!getsThere) {
        if (std::exchange(steppingAside, false)) animal->StopMoving();
        return;
    }
    if (sidestepStart == kInfinity) sidestepStart = Time::Now();
    steppingAside = true;
    animal->gear = AnimalMotor::kSlowestGear;
    animal->Move(Normalized(Flat(way.corners[1] - Owner().Position())));
}

std::optional<Vec3> AnimalAI::PlaceInView(const Camera& camera) const {
    const Vec3 eye = Flat(camera.Owner().Position());
    const Vec3 sight = Flat(target->Position()) - eye;
    const float length = Length(sight);
    if (length <= 0) return std::nullopt;
    const Vec3 along = sight / length;
    const Vec3 offset = Flat(Owner().Position()) - eye;
    const float ahead = Dot(offset, along);
    const Vec3 across = offset - along * ahead;
    const float lane = kViewLaneMetres + agent->radius * Owner().WorldScale().x;
    const bool between = ahead > -lane && ahead < length && Length(across) < lane;
    // Nearer the camera than its target, with its feet out of the picture: beside the camera or below it.
    const Vec3 seen = camera.WorldToViewport(Owner().Position());
    const bool missed = ahead < length - lane && (seen.z <= 0 || glm::any(glm::lessThan(Vec2(seen), Vec2(0))) ||
                                                  glm::any(glm::greaterThan(Vec2(seen), Vec2(1))));
    // Once on its way it goes all the way, rather than stopping at the picture's edge.
    if (!between && !missed && !steppingAside) return std::nullopt;
    const Vec3 right = Cross(kUp, along);
    const Vec3 spot = target->Position() + right * (Dot(across, right) >= 0 ? lane : -lane) * kBesideLanes;
    if (Length(Flat(spot) - Flat(Owner().Position())) < kBesideReachedMetres) return std::nullopt;
    return spot;
}

void AnimalAI::FollowPlayer() {
    const bool riding = player->Riding();
    SceneObject& leader = riding ? player->m_Rider->Montura->Owner() : player->Owner();
    const bool leftStanding =
        !riding && agent->IsOnNavMesh() && agent->isStopped && Time::Now() - idleTime > kRefollowSeconds;
    if (target != &leader || leftStanding) SetTarget(&leader);
}

void AnimalAI::UpdateCafe() {
    const bool big = kitty->sizeClass == kitty_AI::kBig;
    // The piece of furniture that it was heading for may have been put away.
    if (!big && !target) ResetWaypoint();
    UpdateStroll(big);
}

void AnimalAI::UpdateStroll(bool wanders) {
    if (wanders) {
        if (!agent->IsOnNavMesh()) return;
        if (!agent->HasPath() && remainingDistance < stoppingDistance) RandomWander();
    }
    CheckStuck();
    Updating();
    animal->gear = defaultGroundSpeed;
}

void AnimalAI::GearByDistance() {
    if (walkDistance <= 0) return;
    if (remainingDistance < walkDistance) {
        animal->gear = AnimalMotor::kSlowestGear;
    } else {
        animal->gear = remainingDistance > 2 * walkDistance ? AnimalMotor::kFastestGear : defaultGroundSpeed;
    }
}

// Homes and wandering

void AnimalAI::SetHome(SceneObject& home) {
    LogDebug("set temp home");
    kitty->JoinFree();
    tempOwner = home;
    if (!Owner().ActiveInHierarchy()) animal->Teleport(home.Position());
}

void AnimalAI::SetHomePermanent(SceneObject& home) {
    kitty->JoinFree();
    myOwner = home;
    animal->Teleport(home.Position());
}

Vec3 AnimalAI::HomePosition() const {
    return tempOwner ? tempOwner->Position() : myOwner ? myOwner->Position() : spawnPos;
}

Vec3 AnimalAI::WanderCentre() const {
    if (wanderAnchor) return wanderAnchor->Position();
    // The team comes before the home, or a big animal would walk home from the café and from the party alike.
    if (team == Animal_Team::Cafe && cafeWander) return cafeWander->Position();
    if (team == Animal_Team::Party && target) return target->Position();
    return HomePosition();
}

void AnimalAI::RandomWander() {
    RandomWander(WanderCentre());
}

void AnimalAI::RandomWander(Vec3 centre) {
    if (!agent->IsOnNavMesh()) return;
    const auto point = ClearWanderPoint(*agent, [&] {
        const Vec3 wish = centre + Rng().InsideSphere() * wanderRange;
        return Use<Navigation>().SamplePosition(wish, wanderRange, agent->areaMask);
    });
    if (!point) return;
    SetDestination(*point);
    UnpauseAnimal();
}

// Getting stuck

void AnimalAI::CheckStuck() {
    const float now = Time::Now();
    const bool moving = animal->Moving();
    // Time spent resting is not time spent stuck, however long a nap: the clock starts when it sets off or should have.
    const bool setsOff = !std::exchange(wasMoving, moving) && moving;
    if (setsOff || Resting()) idleTime = now;
    const float stalled = now - idleTime;
    if (stalled <= kStuckCheckSeconds) return;

    const State state = animal->ActiveState();
    if (Distance(Owner().Position(), lastPos) > kProgressMetres) {
        lastPos = Owner().Position();
        idleTime = now;
    } else if (moving && state == State::Swim) {
        animal->Activate(State::Jump);
    } else if (state == State::Fall && stalled > kStuckFallingSeconds) {
        LogDebug("{} STUCK FALLING", Owner().name);
        TeleportOntoMesh();
    } else if (state == State::Fall) {
        ResetAgent();
    } else if (moving && stalled > kStuckMovingSeconds) {
        GetUnstuck();
    } else if (isWaiting && stalled > kStuckWaitingSeconds) {
        LogDebug("{} STUCK30", Owner().name);
        GetUnstuck();
    } else if (stalled > kBoredSeconds && team == Animal_Team::Free && !toyActive) {
        idleTime += 1;
        RandomWander();
    }
}

void AnimalAI::GetUnstuck() {
    idleTime = Time::Now();
    StepOntoFloor();
    if (!scrambling) FindWay();
}

void AnimalAI::FindWay() {
    ResetAgent();
    if (team == Animal_Team::Cafe && !toyActive) ResetWaypoint();
}

/// Shut in by what was put down over it, it cannot walk out: it is set down on the nearest floor beside.
void AnimalAI::StepOntoFloor() {
    if (!agent->IsOnNavMesh() || !animal->Grounded()) return;
    const Vec3 floor = agent->NextPosition();
    if (Length(Flat(floor - Owner().Position())) <= kOffFloorMetres) return;
    LogDebug("{} STUCK OFF THE FLOOR", Owner().name);
    ScrambleTo(floor);
}

void AnimalAI::ScrambleTo(Vec3 spot) {
    animal->ScrambleTo(spot);
    scrambling = true;
}

void AnimalAI::FindWayAfresh() {
    if (animal->Scrambling() || !animal->Grounded()) return;
    scrambling = false;
    idleTime = Time::Now();
    FindWay();
}

Bounds AnimalAI::Body() const {
    const auto* capsule = Owner().Get<CapsuleCollider>();
    return capsule ? BodyBox(*capsule) : Bounds{Owner().Position(), Owner().Position()};
}

bool AnimalAI::ShutInBy(SceneObject& piece) const {
    const Vec3 middle = Body().Center();
    for (const Collider* solid : piece.GetAllInChildren<Collider>())
        if (!solid->isTrigger && solid->ActiveAndEnabled() && solid->ClosestPoint(middle) == middle) return true;
    return false;
}

void AnimalAI::ScrambleOutFrom(SceneObject& piece) {
    if (!ShutInBy(piece)) return;
    const auto spot = FreeFloorBeside(piece, {Owner().Position(), Body(), Owner().Forward(), agent->areaMask});
    if (!spot) return;
    LogDebug("{} SCRAMBLES OUT", Owner().name);
    ScrambleTo(*spot);
}

Bounds AnimalAI::BodyAt(Vec3 feet) const {
    const Bounds body = Body();
    const Vec3 move = feet - Owner().Position();
    return {body.min + move, body.max + move};
}

std::optional<Vec3> AnimalAI::RoomBeside(const SceneObject& piece, Vec3 feet, Vec3 ahead) const {
    ShutIn body{feet, BodyAt(feet), SqrLength(Flat(ahead)) > 0 ? ahead : Owner().Forward(), agent->areaMask};
    body.unseenWallsHold = true;
    // Put down in her, it would be pushed off as far again.
    body.alsoHolds = MaskOf(layer::kPlayer);
    return FreeFloorBeside(piece, body);
}

// Grown in her arms or where it stood, its body fills what stood close by, a table, the fence or a wall, and the
// physics would push it out to any side: through the fence, up onto the table or into the wall, where she never
// finds it again. It is set down at once on the floor beneath, or on the nearest floor beside with room for it.
void AnimalAI::SettleGrownBody() {
    constexpr float kFloorBelowMetres = 2.5f;  // from her arms overhead down to the ground
    constexpr float kAnkleMetres = 0.1f;       // grass and paving underfoot leave it be
    constexpr LayerMask kHolds =
        (layer::kScenery & ~MaskOf(layer::kTerrain)) | MaskOf(layer::kDoor, layer::kPlayerBlocker, layer::kPlayer);
    const auto feet = Use<Navigation>().SamplePosition(Owner().Position(), kFloorBelowMetres, agent->areaMask);
    if (!feet) return;
    const Bounds standing = BodyAt(*feet);
    const Vec3 half = standing.Size() * 0.5f - kUp * (kAnkleMetres / 2);
    const auto filled = Use<Physics>().OverlapBox(standing.Center() + kUp * (kAnkleMetres / 2), half, {}, kHolds);
    if (filled.empty()) return animal->Teleport(*feet);
    const Vec3 away = Owner().Position() - (player ? player->Owner().Position() : *feet);
    LogDebug("{} GROWN INTO {}", Owner().name, filled.front()->Owner().name);
    animal->Teleport(RoomBeside(filled.front()->Owner(), *feet, away).value_or(*feet));
}

// Thrown onto the hedge, a table or a fence, it would sit or hang up there out of her reach, and often out of her
// sight. The nearest floor may be the wrong one, as the café's upper floor beyond the hedge, so it comes down beside
// her.
void AnimalAI::GetDownWhereLanded() {
    constexpr float kFloorWithinMetres = 4;  // as high as a throw from overhead may leave it
    constexpr float kPerchMetres = 0.5f;     // higher than its floor by more than this, it is up on something
    constexpr float kBesideHerMetres = 1;
    constexpr float kThrowReachMetres = 8;  // farther off, she did not throw it there, and it gets down where it is
    if (!animal->Grounded() && !animal->Perched()) return;
    falling = false;
    const Vec3 feet = Owner().Position();
    const auto floor = Use<Navigation>().SamplePosition(feet, kFloorWithinMetres, agent->areaMask);
    if (floor && Length(Flat(*floor - feet)) <= kOffFloorMetres && std::abs(floor->y - feet.y) <= kPerchMetres) return;
    const SceneObject* her = player ? &player->Owner() : nullptr;
    std::optional<Vec3> down = floor;
    if (her && Distance(her->Position(), feet) < kThrowReachMetres) {
        down = RoomBeside(*her, her->Position(), feet - her->Position());
        if (!down) down = Use<Navigation>().SamplePosition(her->Position(), kBesideHerMetres, agent->areaMask);
    }
    if (!down) return;
    LogDebug("{} GETS DOWN", Owner().name);
    ScrambleTo(*down);
}

// Never up: stuck against the café's front, the nearest floor may be the upper one, hidden from outside.
void AnimalAI::TeleportOntoMesh() {
    constexpr int kTries = 10;
    constexpr float kHigherMetres = 0.3f;  // a step up is still its own floor
    const Vec3 at = Owner().Position();
    for (int i = 0; i < kTries; ++i)
        if (const auto point = Use<Navigation>().SamplePosition(at + Rng().InsideSphere(), 1))
            if (point->y <= at.y + kHigherMetres) return animal->Teleport(*point);
}

// Toys

void AnimalAI::StartToy(Toy& newToy, SceneObject* chase) {
    if (!playWithToys) return;
    toy = newToy;
    toyTarget = chase;
    toyActive = true;
    SetTarget(chase);
    if (newToy.stopDistance > -1) StopDistance(newToy.stopDistance);
    UnpauseAnimal();
}

void AnimalAI::StopToy() {
    if (!toyActive) return;
    if (!toy || toy->pauseAnimal) UnpauseAnimal();
    toy = nullptr;
    toyTarget = nullptr;
    toyActive = false;
    SetTeam(team);
}

void AnimalAI::UpdateToy() {
    if (!toy) return StopToy();
    if (kitty->mouthObject && toy->fetchReturn && target == toyTarget) SetTarget(&player->Owner());
    if (kitty->mouthObject && toy->fetchAvoid) {
        if (!agent->IsOnNavMesh()) return;
        if (remainingDistance < stoppingDistance) RandomWander(player->Owner().Position());
    }
    CheckStuck();
    Updating();
    if (toyTarget && (toy->fetch || toy->remoteControl || toy->randomChase)) {
        animal->gear = toy->staticSpeed;
        if (toy->dynamicSpeed) GearByDistance();
    }
    if (toy->fetch && !toy->heldByAnimal &&
        Distance(toy->Owner().Position(), Owner().Position()) < stoppingDistance + kNeckMetres) {
        toy->PickUpAnimal(*kitty);
        if (toy->fetchAvoid) {
            SetTarget(myOwner);
            RandomWander(player->Owner().Position());
        }
    }
    if (toy->pauseAnimal) PauseAnimal();
}

}  // namespace mirelo
