/*
 * Calls component hooks in ascending order of the key from NextOrder, resumes routines in the
 * order they were added, and carries out queued destruction. A component with a first-frame hook
 * waits in its own queue and joins the lists of repeating hooks once that hook has run. Components
 * may enter and leave while a pass runs: a leaver becomes a null slot, a joiner stands behind the
 * sorted part, and the next pass tidies the list before it begins.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace mirelo {
namespace {

// In the order of their bits in SceneObject::Hook.
enum { kPhysicsStepList, kFrameList, kLateFrameList, kListCount };

// Moves priorities from -524288 to 524287 into 0 to 1048575, which fits the 20 bits that the 44 of
// the age leave free.
constexpr int kPriorityBias = 1 << 19;

}  // namespace

void LogFailure(const Component& component, const char* doing, const std::exception& error) {
    LogError("{} ({}, {}): {}", component.Owner().Path(), TypeName(typeid(component)), doing, error.what());
}

// Priority -1 gives 524287 in the upper bits and priority 0 gives 524288, so the lower priority
// comes first whatever the ages. Within one priority the older component comes first.
std::uint64_t Scheduler::NextOrder(int priority) {
    return static_cast<std::uint64_t>(priority + kPriorityBias) << kAgeBits | age++;
}

void Scheduler::Enter(Component& component) {
    if (component.hooks & SceneObject::kFirstFrameHook && !component.hadFirstFrame) {
        awaitingFirstFrame.emplace_back(component);
    } else {
        JoinLists(component);
    }
}

void Scheduler::JoinLists(Component& component) {
    for (int hook = 0; hook < kListCount; ++hook) {
        // A place of 0 or more means that the component is already in this list, so joining twice
        // adds nothing.
        if (!(component.hooks >> hook & 1) || component.places[hook] >= 0) continue;
        component.places[hook] = static_cast<int>(lists[hook].members.size());
        lists[hook].members.push_back(&component);
        lists[hook].changed = true;
    }
}

void Scheduler::Leave(Component& component) {
    for (int hook = 0; hook < kListCount; ++hook) {
        if (component.places[hook] < 0) continue;
        // Nulling the slot instead of erasing it keeps every other component's place valid, and
        // the index of a pass that is under way.
        lists[hook].members[std::exchange(component.places[hook], -1)] = nullptr;
        lists[hook].changed = true;
    }
}

// Only the newcomers are sorted and then merged in. With orders [1, null, 5, 7, 3] and sortedCount
// 3, one of the sorted three has left, so stayed is 2; erasing gives [1, 5, 7, 3], sorting the
// tail [1, 5, 3, 7], and merging [1, 3, 5, 7].
void Scheduler::Tidy(int hook) {
    HookList& list = lists[hook];
    auto& members = list.members;
    const auto stayed = list.sortedCount - std::count(members.begin(), members.begin() + list.sortedCount, nullptr);
    std::erase(members, nullptr);
    std::ranges::sort(members.begin() + stayed, members.end(), {}, &Component::order);
    std::ranges::inplace_merge(members, members.begin() + stayed, {}, &Component::order);
    // Erasing and merging moved the members, and Leave finds its slot through these places.
    for (size_t place = 0; place < members.size(); ++place) members[place]->places[hook] = static_cast<int>(place);
    list.sortedCount = members.size();
    list.changed = false;
}

template <void (Component::*Call)()>
void Scheduler::RunHooks(int hook, const char* name) {
    HookList& list = lists[hook];
    if (list.changed) Tidy(hook);
    // Goes by index because a hook may add members and so reallocate the vector. Those lie beyond
    // sortedCount and wait for the next pass.
    for (size_t place = 0; place < list.sortedCount; ++place)
        if (Component* component = list.members[place]) Guarded(*component, name, [=] { (component->*Call)(); });
}

void Scheduler::RunPhysicsStepHooks() {
    RunHooks<&Component::OnPhysicsStep>(kPhysicsStepList, "OnPhysicsStep");
}
void Scheduler::RunFrameHooks() {
    RunHooks<&Component::OnFrame>(kFrameList, "OnFrame");
}
void Scheduler::RunLateFrameHooks() {
    RunHooks<&Component::OnLateFrame>(kLateFrameList, "OnLateFrame");
}

void Scheduler::RunFirstFrames() {
    // Components that enter during a first-frame hook land in the fresh queue and get their turn
    // in this same call.
    while (!awaitingFirstFrame.empty()) {
        auto batch = std::exchange(awaitingFirstFrame, {});
        // Empty references must go before the sort, which reads each component's order.
        std::erase_if(batch, [](const auto& component) { return !component; });
        std::ranges::sort(batch, {}, [](const auto& component) { return component->order; });
        for (Component* component : batch) {
            // One that is not running is passed over without being marked, so a later Enter queues
            // it again. One queued twice is called once.
            if (!component->running || component->hadFirstFrame) continue;
            // Set before the call, so a hook that throws is not tried again.
            component->hadFirstFrame = true;
            Guarded(*component, "OnFirstFrame", [component] { component->OnFirstFrame(); });
            if (component->running) JoinLists(*component);
        }
    }
}

std::shared_ptr<RunningRoutine> Scheduler::AddRoutine(Component& owner, Routine routine) {
    return routines.emplace_back(std::make_shared<RunningRoutine>(owner, std::move(routine)));
}

void Scheduler::ResumeDueRoutines() {
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
    // The count is taken beforehand, so routines added by a resumed one wait for the next call.
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue();
}

void Scheduler::ResumeRoutines(Wait::Kind waitingFor) {
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->wait.kind == waitingFor) routines[i]->Resume();
}

void Scheduler::DestroyLater(SceneObject& object, float afterSeconds) {
    doomedObjects.push_back({object, Runtime::Current().clock.gameTime + afterSeconds});
}

void Scheduler::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}

void Scheduler::CarryOutDestruction() {
    // Last hooks may doom more.
    while (DestroyComponents() || DestroyDueObjects()) {
    }
}

bool Scheduler::DestroyComponents() {
    // The queue is emptied first, so that anything doomed meanwhile goes into a new one and not
    // into the vector being walked.
    const auto batch = std::exchange(doomedComponents, {});
    for (const Ref<Component>& doomed : batch) {
        Component* component = doomed;
        if (!component) continue;
        component->Finish();
        auto& siblings = component->owner->components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Taken out of the vector before the erase, so the component is destroyed only after its
        // siblings are in order again.
        const auto removed = std::move(*place);
        siblings.erase(place);
    }
    return !batch.empty();
}

bool Scheduler::DestroyDueObjects() {
    bool any = false;
    for (const Doomed& doomed : std::exchange(doomedObjects, {})) {
        SceneObject* object = doomed.object;
        if (!object) continue;
        if (doomed.time > Runtime::Current().clock.gameTime) {
            // Put back without counting as work; otherwise CarryOutDestruction would loop until
            // the object fell due.
            doomedObjects.push_back(doomed);
            continue;
        }
        object->Finish();
        std::erase(object->parent->children, object);
        delete object;
        any = true;
    }
    return any;
}

}  // namespace mirelo
