#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/people/npcs/npc_nav.h"
#include "game/people/npcs/walking.h"

namespace mirelo {

class NPCManager;

/// A passer-by without a plan, who strolls from waypoint to waypoint for ever and stops for a word.
class SimpleNPCNav : public Component {
public:
    static constexpr const char* kWalkClip = "WalkUnarmed_noRoot";
    static constexpr const char* kIdleClip = "Idle Arm";
    static constexpr const char* kTalkClip = "Idle CityCat";

    float baseScale = 1;
    float scaleVariation = 0.25f;
    /// Turns smoothly towards where it steers.
    bool extraTurn = false;
    /// Has a state for each of the three clips.
    Ref<Animator> animesh;
    float stopDistance = 0.1f;  ///< metres
    /// An object with an MWayPoint.
    Ref<SceneObject> target;
    NPCNav::MoveSpeed speed = NPCNav::MoveSpeed::Walk;
    float clampSpeed = 0.5f;
    /// What `WalkIdle` shows.
    bool moving = false;
    Color favColor;

    bool traveling = false;
    bool inDialogue = false;

    void SetTarget(SceneObject& waypoint);
    /// Stands at that point of its walk at once, and strolls on from there.
    void Teleport(SceneObject& waypoint);
    /// A stroller whom the player comes up to stands and turns to her for a moment, as a villager does. Called each
    /// frame while she comes up.
    void WaitForPlayer();
    /// The player went off before the wait ran out.
    void StopWaiting();
    /// The talk button pressed with them a few steps off stops them for the wait.
    void CallOver();
    bool WaitingForPlayer() const { return patience.Waiting(); }
    void PlayerSteppedUp();
    void OnDialogue();
    void OnStopDialogue();
    void WalkIdle();
    void Travel();
    void Speed();
    void StopAnim();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void WalkOn();
    void CheckPath();
    void FollowAgent();
    void TurnTo(Vec3 direction);
    /// Turns, over the next frames, to where the player stands now.
    void LookAtPlayer();
    void PlayClip(const char* clip);
    /// Unless a talk began while it waited, which keeps it.
    void GoOn();
    void StandFor();
    /// Back on the agent's path from where the body stood.
    void Resume();

    Ref<NavAgent> agent;
    Ref<NPCManager> npcManager;
    std::optional<Vec3> tempPos;
    Vec3 lookRot;
    TalkPatience patience;
    float rando = 0;
    bool started = false;
    bool walking = false;
};

}  // namespace mirelo
