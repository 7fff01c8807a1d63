#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Animator;
class Collider;
class LocationsManager;
class NavAgent;
class NPC_Character;
class NPCSchedule;
class Renderer;
class UseObject;

/// Walks a townsperson to named places and to things to do there. The agent only plans: root motion moves the body.
class NPCNav : public Component {
public:
    enum class MoveSpeed { Walk, Run, Sprint };

    /// Where a short scene borrows the townsperson for.
    struct CutsceneSpot {
        std::string locationName;
        Vec3 position;
        Ref<UseObject> npcUse;
    };

    MoveSpeed speed = MoveSpeed::Walk;
    float stopDistance = 0.1f;  ///< metres from an activity or a wander point
    float changeSpeed = 20;     ///< how sharply it steers
    float stuckLimit = 1;       ///< seconds between tests for being stuck
    /// Off for the far and cheap mode, in which the agent carries the body.
    bool animating = true;
    /// Solid only while the townsperson can be seen.
    Ref<Collider> body;
    /// The named place where the townsperson stands when the game begins, if any.
    std::string startLocation;

    // Found when created
    Ref<LocationsManager> locationsManager;
    Ref<Animator> anim;
    Ref<NavAgent> agent;
    Ref<NPC_Character> character;
    Ref<NPCSchedule> schedule;

    // State
    std::string targetLocation;
    std::string targetActivity;
    std::string currentLocation;  ///< empty between places
    /// Where the story is told the townsperson is: `currentLocation`, or where they stood at the start, but only while
    /// they stand there.
    std::string claimedLocation;
    Ref<UseObject> activity;
    Ref<UseObject> reserved;
    bool traveling = false;
    bool shortWalk = false;
    bool wandering = false;
    bool paused = false;
    bool rotating = false;
    bool tempOverride = false;    ///< borrowed by a short scene
    bool hidden = false;          ///< not drawn: put away, or only too far off to be worth drawing
    bool manuallyHidden = false;  ///< put away, as in bed, where nobody can meet them
    float clampSpeed = 0.5f;
    float desiredVelocity = 0;

    void SetDestination(const std::string& location, const std::string& activityName);
    void SetActivity(UseObject* useObject);
    /// A negative mask keeps the present one.
    void StartWander(SceneObject* anchor, int mask, float range);
    void WalkTo(Vec3 point);
    void SetLocation(const std::string& name);
    void PauseNav();
    void ResumeNav() { paused = false; }
    /// Kept at what she does, seated or standing, for a player come up to talk: neither the clock's plan nor a wander
    /// takes her off until the given game seconds have passed.
    void KeepFor(float seconds);
    void LetGo() { keptUntil = 0; }
    bool Kept() const;
    bool Seated() const;
    /// How far off a shopper before them may talk to them, while what they do here reaches over a counter; else 0.
    float TalkOverMetres() const;
    /// The counter of the place where her plan has her talk over it, whether behind it now or pacing by it before
    /// opening; none elsewhere.
    const UseObject* OwnCounter() const;
    bool AtOwnCounter() const { return OwnCounter() != nullptr; }
    /// That counter, or for one not met yet, who keeps no plan, the counter of the shop at whose post she stands.
    const UseObject* StallKept() const;
    /// Put away, as in bed, or indoors at home: nobody can meet them there.
    bool CannotBeMet() const;
    /// On the way home, or there already.
    bool HomeBound() const;
    /// At that place or on the way there, and with that activity in hand or on the way to it when one is named.
    bool Keeps(const std::string& location, const std::string& activityName) const;
    /// Walking to a place, or to something to do or a spot to stand at there.
    bool OnTheWay() const { return Walking(); }
    /// Bound for something done once and then left, as a purchase at a counter, or doing it still: until it sends
    /// them on.
    bool OnErrand() const;
    /// Turns to them, and keeps turned to them for as long as she stands paused.
    void Rotate(const SceneObject& towards);
    void Rotate(Quat rotation);

    void Hide();
    void Show();
    void HideNPC();
    void ShowNPC();
    void AutoHide() { Hide(); }
    void AutoShow();

    void EnterCutscene(const CutsceneSpot& spot);
    void ExitCutscene(const CutsceneSpot& spot);
    void Teleport(SceneObject& to);
    void TeleportHome();
    void CheckMovingTarget();
    /// Sets `clampSpeed` from the pace.
    void Speed();
    void ShowMask() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool Walking() const { return traveling || shortWalk; }
    bool HeldByQuest() const;
    bool PathUsable() const;
    bool UsesNow(const UseObject* useObject) const;
    /// The counter of that place where her plan has her talk over it, while she is about it.
    const UseObject* CounterAt(const std::string& place) const;
    void HeadFor(Vec3 point);
    void WarpTo(Vec3 point);
    void ReleaseReservation();

    void MoveCheaply();
    void Steer();
    void TravelStep();
    void ApplyRootMotion();
    void FaceAlong(Vec3 heading);
    void SetSeen(bool seen);
    void KeepFacing();
    void TurnStep();

    void CheckPath();
    void CheckLength();
    void CheckStuck();
    void Replan();
    void CheckArrival();
    void Arrive();
    void EndShortWalk();
    void PickWanderPoint();
    void RestBeforeWandering();
    bool StandsAt(const std::string& place) const;
    void ReportWhereabouts();

    Ref<SceneObject> target;
    Ref<UseObject> lastUsed;
    float keptUntil = 0;  // game seconds
    Vec3 targetPos;
    std::optional<Vec3> tempPos;  // halfway along a very long path
    float straightDistance = 0;
    bool pathGood = false;
    Vec3 moveVec;
    Quat rotateTarget;
    Ref<const SceneObject> faced;
    float wait = 0;

    Ref<SceneObject> wanderAnchor;
    float wanderRange = 5;
    RoutineHandle wanderPause;

    float timeStuck = 0;
    int stuckCount = 0;
    Vec3 prevPos;

    std::string tempLocation;
    Vec3 preTelePos;
    std::vector<Ref<Renderer>> meshes;
};

}  // namespace mirelo
