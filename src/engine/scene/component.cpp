/*
 * Turns changes of a component's state into its create, enable, disable and destroy hooks, and
 * keeps handles to the routines it started. Enabling and finishing both go through Settle, which
 * compares what should run with what does.
 */
#include "engine/scene/component.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scheduler.h"

namespace mirelo {
namespace {

Routine CallLater(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy() || finished) return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.Running(); });
    const auto started = Use<Scheduler>().AddRoutine(*this, std::move(routine));
    // Kept before the first step runs, so a routine that calls StopAllRoutines on its own
    // component stops itself as well.
    routines.emplace_back(started);
    started->Resume();
    return RoutineHandle(started);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Settle() {
    if (!created && !finished && owner->ActiveInHierarchy()) {
        // Set before the hook, so a SetEnabled inside OnCreate cannot run it twice. Whether to run
        // is worked out afterwards and sees that change.
        created = true;
        Guarded(*this, "OnCreate", [this] { OnCreate(); });
    }
    const bool shouldRun = ActiveAndEnabled() && !finished;
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) {
        Use<Scheduler>().Enter(*this);
        Guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        Use<Scheduler>().Leave(*this);
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (finished) return;
    // Set first: it makes Settle disable the component, rules out a late OnCreate and turns away
    // routines started from the last hooks.
    finished = true;
    StopAllRoutines();
    Settle();
    if (created) Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Destroy(Component& component) {
    Use<Scheduler>().DestroyLater(component);
}

}  // namespace mirelo
