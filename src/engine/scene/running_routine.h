#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace mirelo {

class Component;

/// The scheduler's side of a started routine.
struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine);
    ~RunningRoutine() { Stop(); }
    RunningRoutine(const RunningRoutine&) = delete;
    RunningRoutine& operator=(const RunningRoutine&) = delete;

    void BeginWait(const Wait& next);
    /// Resumes a routine that waits on time, a frame or a condition, if its wait is over.
    void ResumeIfDue();
    /// Runs to the next wait; an error ends the routine and is logged.
    void Resume();
    void Stop();

    Ref<Component> owner;
    Routine::Frame outermost;
    Routine::Frame innermost;
    Wait wait;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    bool executing = false;
    bool ended = false;
};

}  // namespace mirelo
