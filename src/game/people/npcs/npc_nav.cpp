#include "game/people/npcs/npc_nav.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/items/house/chair.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/npc_schedule.h"
#include "game/people/npcs/walking.h"
#include "game/player/use_object.h"
#include "game/wander_point.h"

namespace mirelo {
namespace {

constexpr float kTravelArrivalMetres = 1;
constexpr float kFarMetres = 10;
constexpr float kQuestWalkMetres = 5;
constexpr float kQuestSprintMetres = 20;
constexpr float kCheapCheckSeconds = 1;
constexpr float kLongestRestSeconds = 15;
constexpr float kTurnDegreesPerFrame = 3;
constexpr float kTurnDoneDegrees = 10;
constexpr float kSparkleMetres = 5;
constexpr float kMovedTargetMetres = 0.1f;
// Below a tenth of its pace a walker turns at a steady rate rather than at once, so that the small sways of someone
// drawing up do not spin them.
constexpr float kBriskPace = 0.1f;
constexpr float kCrawlTurnDegreesPerSecond = 180;

// After so many failed tests in a row, someone stuck is put on the path, plans anew, and settles for less.
constexpr float kStuckMetres = 0.2f;
constexpr int kStuckPlace = 3;
constexpr int kStuckReplan = 4;
constexpr int kStuckSettle = 7;

}  // namespace

void NPCNav::OnCreate() {
    locationsManager = FindComponent<LocationsManager>();
    anim = Owner().Require<Animator>();
    anim->OnAnimatorMove.Listen(*this, &NPCNav::ApplyRootMotion);
    agent = Owner().Require<NavAgent>();
    agent->updatePosition = agent->updateRotation = false;
    character = Owner().GetInChildren<NPC_Character>(Inactive::Include);
    schedule = Owner().Get<NPCSchedule>();
    Owner().Add<Rigidbody>().isKinematic = true;

    // So that townsfolk check their paths at different moments.
    const Vec3 at = Owner().Position();
    wait = std::fmod(at.x * at.y / at.z, 1.0f);
    if (!std::isfinite(wait)) wait = 0;
}

// The story hears where the townsperson stands; their own walk starts as from nowhere, so the first one is walked.
void NPCNav::OnFirstFrame() {
    if (currentLocation.empty() && !Walking()) claimedLocation = startLocation;
    ReportWhereabouts();
}

bool NPCNav::StandsAt(const std::string& place) const {
    if (place.empty() || tempOverride) return true;
    const auto* entry = locationsManager ? locationsManager->GetLocation(place) : nullptr;
    return !entry || !entry->location || entry->location->Holds(Owner().Position());
}

// Someone who has strayed from their place, or been called from it, is not said to be there.
void NPCNav::ReportWhereabouts() {
    if (character) character->SetLocation(StandsAt(claimedLocation) ? claimedLocation : std::string());
}

bool NPCNav::HeldByQuest() const {
    return schedule && schedule->questOverride;
}

bool NPCNav::PathUsable() const {
    return agent->Status() != PathStatus::Invalid;
}

// Where to go

void NPCNav::SetDestination(const std::string& location, const std::string& activityName) {
    timeStuck = stuckCount = 0;
    anim->SetBool("LoopAction", false);
    agent->areaMask = nav_area::kTownsfolkMask;
    wandering = false;
    wanderAnchor = nullptr;
    wanderPause.Stop();
    ReleaseReservation();
    if (location != currentLocation) SetLocation("");

    const auto* entry = locationsManager->GetLocation(location);
    if (!entry) return LogDebug("{}", location);
    NPCLocation& place = *entry->location;
    if (Story().GetVariable(kBiomesUnlocked).AsInt() < static_cast<int>(place.biome)) return;

    if (UseObject* left = std::exchange(activity, nullptr); UsesNow(left)) left->Stop(Owner());
    targetActivity = activityName;
    if (!activityName.empty() && (reserved = place.GetActivity(activityName))) reserved->Reserve();

    target = place.Owner();
    targetLocation = location;
    traveling = true;
    shortWalk = false;
    HeadFor(target->Position());
    if (!currentLocation.empty()) Arrive();
    pathGood = false;
    CheckPath();
}

void NPCNav::SetActivity(UseObject* useObject) {
    if (!useObject) return LogInfo("NULL useobject for {}", Owner().name);
    ReleaseReservation();
    useObject->Reserve();
    reserved = activity = useObject;
    WalkTo(useObject->ValidNavPos());
}

/// Whether it is this townsperson who uses the object, and not somebody who got there first.
bool NPCNav::UsesNow(const UseObject* useObject) const {
    return useObject && useObject->inUse && useObject == lastUsed;
}

void NPCNav::ReleaseReservation() {
    if (UseObject* held = std::exchange(reserved, nullptr)) held->Unreserve();
}

void NPCNav::WalkTo(Vec3 point) {
    timeStuck = stuckCount = 0;
    target = nullptr;
    shortWalk = true;
    HeadFor(point);
    CheckPath();
}

void NPCNav::HeadFor(Vec3 point) {
    agent->isStopped = false;
    targetPos = point;
    tempPos.reset();
    agent->SetDestination(point);
}

void NPCNav::StartWander(SceneObject* anchor, int mask, float range) {
    if (mask >= 0) agent->areaMask = mask;
    wanderRange = range;
    wanderAnchor = anchor;
    wandering = true;
    PickWanderPoint();
}

void NPCNav::PickWanderPoint() {
    if (!wanderAnchor || paused) return;
    if (Kept()) return RestBeforeWandering();
    const auto ground = ClearWanderPoint(*agent, [this] {
        const Vec2 offset = Rng().InsideCircle() * wanderRange;
        return Use<Navigation>().SamplePosition(wanderAnchor->Position() + Vec3(offset.x, 0, offset.y), wanderRange);
    });
    if (ground) return WalkTo(*ground);
    RestBeforeWandering();
}

void NPCNav::RestBeforeWandering() {
    wanderPause.Stop();
    wanderPause = After(Rng().Value() * kLongestRestSeconds, [this] { PickWanderPoint(); });
}

void NPCNav::SetLocation(const std::string& name) {
    currentLocation = claimedLocation = name;
    ReportWhereabouts();
}

void NPCNav::CheckMovingTarget() {
    if (traveling && target && Distance(agent->Destination(), target->Position()) > kMovedTargetMetres) {
        HeadFor(target->Position());
    }
}

// Walking

void NPCNav::OnFrame() {
    ReportWhereabouts();
    if (tempOverride) return;
    if (!animating) return MoveCheaply();
    Steer();
    if (!Walking()) prevPos = Owner().Position();
    agent->SetNextPosition(Owner().Position());
    Walking() && !paused ? TravelStep() : StopMovementAnimation(*anim);
    if (wandering && agent->Status() == PathStatus::Partial) PickWanderPoint();
    KeepFacing();
    if (rotating) TurnStep();
}

void NPCNav::MoveCheaply() {
    if ((wait += Time::Delta()) > kCheapCheckSeconds) {
        // Far off the agent can still catch on a corner of the mesh, with nobody to see it; it plans anew.
        const Vec3 was = std::exchange(prevPos, Owner().Position());
        const bool held = Walking() && agent->DesiredVelocity() != Vec3();
        if (held && Distance(was, prevPos) < kStuckMetres) Replan();
        CheckPath();
        wait = 0;
    }
    CheckArrival();
    Owner().SetPosition(agent->NextPosition());
}

void NPCNav::Steer() {
    const Vec3 ahead = agent->SteeringTarget() - Owner().Position();
    // The agent's velocity bends round others and slows for them, to a stop if need be; it is zero within its stopping
    // distance of the end too, where the corner leads.
    const Vec3 wanted = agent->speed > 0 ? agent->DesiredVelocity() / agent->speed : Vec3();
    const bool agentLeads = agent->RemainingDistance() > agent->stoppingDistance;
    const Vec3 way = agentLeads ? wanted : Normalized(ahead);
    moveVec = MoveTowards(moveVec, way, Length(ahead) * changeSpeed * Time::Delta());
}

void NPCNav::TravelStep() {
    CheckStuck();
    desiredVelocity = Length(agent->DesiredVelocity());
    if (!pathGood && PathUsable()) CheckLength();
    CheckPath();
    Speed();
    CheckArrival();
    if (paused) return;
    if (!PathUsable()) return StopMovementAnimation(*anim);

    const Vec3 local = Inverse(Owner().Rotation()) * ClampLength(moveVec, 1);
    // Only the share along the way it faces carries it on: one that faces away turns first, and never walks off.
    const float onward = local.z > 0 ? local.z + std::abs(local.y) : 0;
    anim->SetBool("Movement", true);
    anim->SetFloat("Vertical", onward * clampSpeed);
    anim->SetFloat("Horizontal", 0);
}

void NPCNav::ApplyRootMotion() {
    if (!Walking() && !hidden) return Owner().SetPose(anim->RootPosition(), anim->RootRotation());
    const Vec3 moved = anim->RootPosition();
    Owner().SetPosition({moved.x, agent->NextPosition().y, moved.z});
    if (!paused) FaceAlong(Flat(moveVec));
}

void NPCNav::FaceAlong(Vec3 heading) {
    if (heading == Vec3()) return;
    const Quat along = LookRotation(Normalized(heading));
    if (Length(heading) > kBriskPace) return Owner().SetRotation(along);
    Owner().SetRotation(TurnTowards(Owner().Rotation(), along, kCrawlTurnDegreesPerSecond * Time::Delta()));
}

void NPCNav::Speed() {
    clampSpeed = speed == MoveSpeed::Walk ? 0.5f : speed == MoveSpeed::Run ? 1.0f : 3.0f;
}

void NPCNav::CheckPath() {
    straightDistance = Distance(Owner().Position(), agent->Destination());
    const float remaining = agent->RemainingDistance();
    agent->stoppingDistance = remaining > kFarMetres ? 1.0f : straightDistance > 1 ? 0.5f : 0.1f;

    if (!HeldByQuest() || straightDistance < kQuestWalkMetres) {
        speed = MoveSpeed::Walk;
    } else if (straightDistance > kQuestSprintMetres) {
        speed = MoveSpeed::Sprint;
    }
    if (tempPos && IsNearMidpoint(remaining)) {
        tempPos.reset();
        agent->SetDestination(targetPos);
    }
    if (shortWalk && agent->Status() != PathStatus::Complete) {
        if (activity) targetPos = activity->ValidNavPos();
        agent->SetDestination(targetPos);
    }
}

void NPCNav::CheckLength() {
    const std::vector<Vec3> corners = agent->Corners();
    pathGood = corners.size() >= 2 && PathLength(corners) <= kLongestPathMetres;
    if (const auto midpoint = MidpointOfLongPath(corners)) agent->SetDestination(*(tempPos = midpoint));
}

void NPCNav::CheckStuck() {
    if ((timeStuck += Time::Delta()) <= stuckLimit) return;
    timeStuck = 0;
    const float moved = Distance(std::exchange(prevPos, Owner().Position()), Owner().Position());
    stuckCount = moved < kStuckMetres ? stuckCount + 1 : 0;
    if (stuckCount >= kStuckPlace) Owner().SetPosition(agent->NextPosition());
    if (stuckCount == kStuckReplan) Replan();
}

void NPCNav::Replan() {
    agent->ResetPath();
    agent->SetDestination(targetPos);
}

void NPCNav::CheckArrival() {
    const float base = traveling ? kTravelArrivalMetres : stopDistance;
    const int leniency = stuckCount < kStuckSettle ? 1 : stuckCount - kStuckSettle + 2;
    if (straightDistance < base * leniency) Arrive();
}

void NPCNav::Arrive() {
    stuckCount = 0;
    agent->isStopped = true;
    // Read first: what is used at the end of a short walk may start a new journey.
    const bool arrivesAtPlace = std::exchange(traveling, false);
    if (std::exchange(shortWalk, false)) EndShortWalk();
    if (!arrivesAtPlace) return;
    if (target) target->Require<NPCLocation>().OnArrive(Owner());
    SetLocation(targetLocation);
}

void NPCNav::EndShortWalk() {
    targetActivity.clear();
    if (wandering) return RestBeforeWandering();
    lastUsed = activity && !activity->inUse ? activity : nullptr;
    if (lastUsed) lastUsed->Use(Owner());
}

// Standing still

void NPCNav::PauseNav() {
    if (!std::exchange(paused, true)) StopMovementAnimation(*anim);
}

void NPCNav::KeepFor(float seconds) {
    keptUntil = std::max(keptUntil, Time::Now() + seconds);
}

bool NPCNav::Kept() const {
    return Time::Now() < keptUntil;
}

bool NPCNav::CannotBeMet() const {
    return manuallyHidden || (schedule && !schedule->Home.empty() && currentLocation == schedule->Home);
}

bool NPCNav::HomeBound() const {
    return CannotBeMet() || (schedule && !schedule->Home.empty() && targetLocation == schedule->Home);
}

bool NPCNav::Seated() const {
    return UsesNow(activity) && dynamic_cast<const Chair*>(activity.Get());
}

float NPCNav::TalkOverMetres() const {
    return UsesNow(activity) ? activity->talkOverMetres : 0;
}

const UseObject* NPCNav::OwnCounter() const {
    return CounterAt(currentLocation);
}

// One not met yet keeps no plan, and stands at her post from the start: at a shop, that is her stall.
const UseObject* NPCNav::StallKept() const {
    return CounterAt(currentLocation.empty() && !Walking() ? claimedLocation : currentLocation);
}

const UseObject* NPCNav::CounterAt(const std::string& name) const {
    if (name.empty() || !schedule || !locationsManager) return nullptr;
    const LocationsManager::Location* here = locationsManager->GetLocation(name);
    if (!here || !here->location) return nullptr;
    const NPCLocation& place = *here->location;
    // A wander point lies within the range of a random point within the range.
    const auto near = [this, &place](const SceneObject& spot) {
        return Length(Flat(spot.Position() - Owner().Position())) <= 2 * place.wanderRange;
    };
    // Still about her counter or the place, as far as she wanders there, and not carried off by a scene.
    const auto hersAndNear = [&](const Ref<UseObject>& use) {
        if (!use || use->talkOverMetres <= 0) return false;
        const auto keepsIt = [&](const NPCSchedule::Appointment& appointment) {
            return appointment.location == name && appointment.activity == use->Owner().name;
        };
        const SceneObject& about = place.wanderTarget ? *place.wanderTarget : place.Owner();
        return std::ranges::any_of(schedule->Appointments, keepsIt) && (near(use->Owner()) || near(about));
    };
    const auto counter = std::ranges::find_if(place.activities, hersAndNear);
    return counter == place.activities.end() ? nullptr : counter->Get();
}

bool NPCNav::Keeps(const std::string& location, const std::string& activityName) const {
    const bool there = traveling ? targetLocation == location : !location.empty() && currentLocation == location;
    if (!there || activityName.empty()) return there;
    if (traveling) return targetActivity == activityName;
    return activity && activity->Owner().name == activityName && (shortWalk || UsesNow(activity));
}

bool NPCNav::OnErrand() const {
    const auto doneOnce = [](const UseObject* use) { return use && use->doNextActivity; };
    if (traveling) return !targetActivity.empty() && doneOnce(reserved);
    return doneOnce(activity) && (shortWalk || UsesNow(activity));
}

void NPCNav::Rotate(const SceneObject& towards) {
    faced = &towards;
    KeepFacing();
}

void NPCNav::Rotate(Quat rotation) {
    faced = nullptr;
    rotateTarget = rotation;
    rotating = true;
}

// The way to whom she stands for is aimed at anew each frame: her own last step on, or the player stepped back to
// talking distance, would leave her turned to where they were as the talk began.
void NPCNav::KeepFacing() {
    if (!paused) faced = nullptr;
    if (!faced) return;
    const Vec3 direction = Normalized(Flat(faced->Position() - Owner().Position()));
    if (direction == Vec3()) return;
    rotateTarget = LookRotation(direction);
    if (Angle(Owner().Rotation(), rotateTarget) >= kTurnDoneDegrees) rotating = true;
}

void NPCNav::TurnStep() {
    Owner().SetRotation(TurnTowards(Owner().Rotation(), rotateTarget, kTurnDegreesPerFrame));
    rotating = Angle(Owner().Rotation(), rotateTarget) >= kTurnDoneDegrees;
}

// Hiding

void NPCNav::Hide() {
    if (std::exchange(hidden, true)) return;
    const auto renderers = Owner().GetAllInChildren<Renderer>();
    meshes.assign(renderers.begin(), renderers.end());
    SetSeen(false);
}

void NPCNav::Show() {
    if (std::exchange(hidden, false)) SetSeen(true);
}

void NPCNav::SetSeen(bool seen) {
    for (const auto& mesh : meshes) {
        if (mesh) mesh->SetEnabled(seen);
    }
    if (body) body->SetEnabled(seen);
}

void NPCNav::HideNPC() {
    Hide();
    manuallyHidden = true;
}

void NPCNav::ShowNPC() {
    Show();
    manuallyHidden = false;
}

void NPCNav::AutoShow() {
    if (!manuallyHidden) Show();
}

// Warping

void NPCNav::EnterCutscene(const CutsceneSpot& spot) {
    if (HeldByQuest() || tempOverride) return;
    if (UsesNow(activity)) std::exchange(activity, nullptr)->StopImmediate(&Owner());
    preTelePos = Owner().Position();
    tempLocation = currentLocation;
    agent->Warp(spot.position);
    StopMovementAnimation(*anim);
    if (spot.npcUse) {
        spot.npcUse->Use(Owner());
        if (spot.npcUse->moveToPosition) Owner().SetRotation(spot.npcUse->Owner().Rotation());
    }
    tempOverride = true;
    SetLocation(spot.locationName);
}

void NPCNav::ExitCutscene(const CutsceneSpot& spot) {
    if (spot.npcUse) spot.npcUse->StopImmediate(nullptr);
    tempOverride = false;
    WarpTo(preTelePos);
    Owner().SetPosition(preTelePos);
    SetLocation(std::exchange(tempLocation, {}));
}

void NPCNav::WarpTo(Vec3 point) {
    // A warp forgets the path, and someone under way would count as arrived where they land.
    agent->Warp(point);
    if (Walking()) HeadFor(targetPos);
}

void NPCNav::Teleport(SceneObject& to) {
    auto* sparkle = to.GetInChildren<ParticleSystem>();
    if (sparkle && Distance(to.Position(), Owner().Position()) > kSparkleMetres) sparkle->Play();
    WarpTo(to.Position());
    if (const auto* use = to.Get<UseObject>(); use && use->moveToPosition) Owner().SetRotation(to.Rotation());
}

void NPCNav::TeleportHome() {
    if (const auto* home = locationsManager->GetLocation(schedule->Home)) WarpTo(home->location->Owner().Position());
}

void NPCNav::ShowMask() const {
    LogDebug("{}", agent->areaMask);
}

}  // namespace mirelo
