#include "game/people/npcs/npc_location.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/people/npcs/npc_nav.h"
#include "game/player/use_object.h"

namespace mirelo {
namespace {

constexpr float kBareWanderMetres = 5;
constexpr float kHereMetres = 2;  // from a thing to do

float FlatDistance(Vec3 a, Vec3 b) {
    return Distance(Flat(a), Flat(b));
}

bool IsFree(const UseObject* activity) {
    return activity && activity->NPCUseable && !activity->reserved && !activity->inUse &&
           activity->Owner().ActiveInHierarchy();
}

}  // namespace

void NPCLocation::OnCreate() {
    if (!mapTarget) mapTarget = Owner();
    if (!wanderTarget) wanderTarget = Owner();
}

void NPCLocation::UpdateActivities() {
    activities.clear();
    for (UseObject* activity : ActivityRoot().GetAllInChildren<UseObject>(Inactive::Include)) {
        activities.push_back(activity);
        activity->npcLocation = this;
        activity->OnNextActivity.RemoveAllListeners();
        activity->OnNextActivity.Listen(*this, &NPCLocation::SendOn);
    }
}

void NPCLocation::SendOn(SceneObject& user) {
    // Someone whom the clock has called away meanwhile is not called back.
    auto* nav = user.Get<NPCNav>();
    if (nav && !nav->traveling) nav->SetDestination(Owner().name, "");
}

void NPCLocation::OnArrive(SceneObject& npc) {
    OnNPCArrive.Raise();
    if (!activities.empty()) return RandomActivity(npc);
    npc.Require<NPCNav>().StartWander(wanderTarget, navMask, kBareWanderMetres);
}

void NPCLocation::RandomActivity(SceneObject& npc) {
    auto& nav = npc.Require<NPCNav>();
    if (!nav.targetActivity.empty()) return nav.SetActivity(GetActivity(nav.targetActivity));
    std::vector<UseObject*> free;
    std::ranges::copy_if(activities, std::back_inserter(free), IsFree);
    if (free.empty()) return nav.StartWander(wanderTarget, navMask, wanderRange);
    nav.SetActivity(free[Rng().Index(free.size())]);
}

// The ground round its middle that takes in every thing to do and where it is wandered, so that someone crossing it
// from one to another is there all the way.
bool NPCLocation::Holds(Vec3 point) const {
    const Vec3 middle = (wanderTarget ? *wanderTarget : Owner()).Position();
    // A wander point is the ground nearest a spot within the range, which may lie as far again.
    float reach = 2 * (activities.empty() ? kBareWanderMetres : wanderRange);
    for (const UseObject* activity : activities)
        if (activity) reach = std::max(reach, FlatDistance(activity->Owner().Position(), middle) + kHereMetres);
    return FlatDistance(point, middle) <= reach;
}

UseObject* NPCLocation::GetActivity(std::string_view name) const {
    SceneObject* found =
        ActivityRoot().Search([name](SceneObject& object) { return object.name == name && object.Get<UseObject>(); });
    return found ? found->Get<UseObject>() : nullptr;
}

const LocationsManager::Location* LocationsManager::GetLocation(std::string_view name) const {
    const auto found = std::ranges::find(locations, name, &Location::name);
    return found == locations.end() ? nullptr : &*found;
}

void LocationsManager::Fetch() {
    const std::vector<std::string>& names = Dialogue().database.locations;
    for (const std::string& name : names) {
        if (!GetLocation(name)) locations.push_back({name, nullptr});
    }
    for (const Location& entry : locations) {
        if (std::ranges::find(names, entry.name) == names.end()) LogInfo("{} missing from database!", entry.name);
    }
}

}  // namespace mirelo
