/*
 * Moves a stroller along a chain of waypoints: the agent plans, and FollowAgent copies its
 * position to the body and asks WalkOn for the next waypoint on arrival. While a talk or a wait is
 * on, OnFrame only turns the body towards the stored look direction, so the walk stands still.
 * TalkPatience decides when a wait may begin and end, and Resume puts the agent back where the
 * body stood.
 */
#include "game/people/npcs/simple_npc_nav.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/animals/waypoint.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/walking.h"

namespace mirelo {
namespace {

constexpr float kStrollSpeed = 0.5f;  // metres a second, at size 1
constexpr float kTurnRate = 5;        // share of the remaining turn a second
constexpr float kClipFadeSeconds = 0.25f;

}  // namespace

void SimpleNPCNav::OnCreate() {
    agent = Owner().Require<NavAgent>();
    agent->updatePosition = false;
    npcManager = FindComponent<NPCManager>();
}

void SimpleNPCNav::OnFirstFrame() {
    rando = Rng().Value() * scaleVariation;
    // Centres the variation on baseScale: with the defaults, a draw of 0.5 gives 1 - 0.125 + 0.125
    // = 1. Speed follows size, so bigger strollers cover more ground.
    const float size = baseScale - scaleVariation / 2 + rando;
    Owner().SetLocalScale(size);
    agent->speed = size * kStrollSpeed;
    started = true;
    if (agent->IsOnNavMesh()) WalkOn();
}

void SimpleNPCNav::OnEnable() {
    // Before the first frame, size and speed are not set yet, so started holds the walk back until
    // then.
    if (started && agent->IsOnNavMesh() && !agent->HasPath()) WalkOn();
}

void SimpleNPCNav::SetTarget(SceneObject& waypoint) {
    target = waypoint;
    traveling = moving = true;
    WalkIdle();
    agent->isStopped = false;
    agent->SetDestination(waypoint.Position());
}

void SimpleNPCNav::Teleport(SceneObject& waypoint) {
    agent->Warp(waypoint.Position());
    // Set before WalkOn, which asks the current target for the one after it.
    target = waypoint;
    if (agent->IsOnNavMesh()) WalkOn();
}

/// At a dead end it keeps its waypoint and stands.
void SimpleNPCNav::WalkOn() {
    if (SceneObject* next = target->Require<MWayPoint>().NextTarget()) return SetTarget(*next);
    moving = false;
    WalkIdle();
}

void SimpleNPCNav::OnFrame() {
    if (inDialogue || patience.Waiting()) return TurnTo(lookRot);
    // Picks up a stroller left without a path; after a dead end this asks the waypoint again.
    if (agent->IsOnNavMesh() && !agent->HasPath() && agent->Status() != PathStatus::Invalid) WalkOn();
    FollowAgent();
    if (extraTurn) TurnTo(Flat(agent->SteeringTarget() - Owner().Position()));
}

void SimpleNPCNav::FollowAgent() {
    if (Distance(Owner().Position(), target->Position()) < stopDistance) {
        // Stopped before WalkOn, because SetTarget lifts the stop again; the other way round, the
        // new walk would be halted. Clearing traveling makes one arrival count once.
        agent->isStopped = true;
        if (std::exchange(traveling, false)) WalkOn();
    }
    Owner().SetPosition(agent->NextPosition());
}

void SimpleNPCNav::TurnTo(Vec3 direction) {
    // With no direction to face, as when standing right on the steering target, the present
    // rotation is kept.
    if (Normalized(direction) == Vec3()) return;
    // A frame of 0.02 seconds makes a tenth of the remaining turn, so the turn slows as it nears
    // its end.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), Time::Delta() * kTurnRate));
}

void SimpleNPCNav::PlayClip(const char* clip) {
    if (animesh) animesh->CrossFade(clip, kClipFadeSeconds, rando);
}

void SimpleNPCNav::WaitForPlayer() {
    const float now = Time::Now();
    // Tested first, since it ends the wait: she is then let go on, and CanWait refuses a new wait
    // until StopWaiting has been called. While the wait lasts, each call aims the look afresh.
    if (patience.RunsOut(now)) return GoOn();
    if (patience.Waiting()) return LookAtPlayer();
    if (inDialogue || !traveling || !patience.CanWait(now)) return;
    patience.Begin(now);
    StandFor();
}

void SimpleNPCNav::CallOver() {
    if (inDialogue || !traveling) return;
    // Skips CanWait, so a press works even after a wait in vain or just after a talk.
    patience.Call(Time::Now());
    StandFor();
}

void SimpleNPCNav::StandFor() {
    agent->isStopped = true;
    PlayClip(kIdleClip);
    LookAtPlayer();
}

void SimpleNPCNav::LookAtPlayer() {
    lookRot = Flat(npcManager->playerHead->Position() - Owner().Position());
}

void SimpleNPCNav::PlayerSteppedUp() {
    patience.SteppedUp(Time::Now());
}

void SimpleNPCNav::StopWaiting() {
    // True only if a wait was still on; one that ran out has already sent the stroller on.
    if (patience.Left(Time::Now())) GoOn();
}

void SimpleNPCNav::GoOn() {
    if (!inDialogue) Resume();
}

void SimpleNPCNav::Resume() {
    agent->isStopped = !traveling;
    // FollowAgent copies the agent's position to the body, so an agent that had drifted during the
    // stop would make the body jump.
    agent->SetNextPosition(Owner().Position());
    // Played without WalkIdle's test for a change, as the talk and waiting clips were started
    // without touching walking.
    PlayClip(walking ? kWalkClip : kIdleClip);
}

void SimpleNPCNav::OnDialogue() {
    inDialogue = true;
    PlayClip(kTalkClip);
    npcManager->HandTalkInterfaceTo(Owner(), favColor);
    LookAtPlayer();
}

void SimpleNPCNav::OnStopDialogue() {
    inDialogue = false;
    patience.AfterTalk(Time::Now());
    Resume();
}

void SimpleNPCNav::WalkIdle() {
    // Plays a clip only when the state changes, so passing a waypoint does not restart the walk.
    if (std::exchange(walking, moving) != moving) PlayClip(moving ? kWalkClip : kIdleClip);
}

void SimpleNPCNav::Travel() {
    CheckPath();
    Speed();
    FollowAgent();
}

void SimpleNPCNav::CheckPath() {
    const std::vector<Vec3> corners = agent->Corners();
    // Near the middle corner, the real goal is set again. The corners read above still belong to
    // the short remaining path, so the test below does not send it back to a midpoint.
    if (tempPos && IsNearMidpoint(PathLength(corners))) {
        tempPos.reset();
        agent->SetDestination(target->Position());
    }
    if (const auto midpoint = MidpointOfLongPath(corners)) agent->SetDestination(*(tempPos = midpoint));
}

void SimpleNPCNav::Speed() {
    clampSpeed = speed == NPCNav::MoveSpeed::Walk ? 0.5f : speed == NPCNav::MoveSpeed::Run ? 1.0f : 1.5f;
}

void SimpleNPCNav::StopAnim() {
    if (auto* animator = Owner().Get<Animator>()) return StopMovementAnimation(*animator);
    if (auto* body = Owner().Get<Rigidbody>()) body->velocity = {};
}

}  // namespace mirelo
