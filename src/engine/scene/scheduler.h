#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/runtime.h"

namespace mirelo {

void LogFailure(const Component& component, const char* doing, const std::exception& error);

/// Runs game code on behalf of a component. An error is logged with the object's path, and false is returned.
template <class Call>
bool Guarded(const Component& component, const char* doing, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        LogFailure(component, doing, error);
        return false;
    }
}

/// Calls hooks and routines in a fixed order, and destroys what is due at the end of the frame.
class Scheduler : public Service {
public:
    static constexpr int kAgeBits = 44;

    /// A sort key for a new component: its priority above its age.
    std::uint64_t NextOrder(int priority);
    void Enter(Component& component);
    void Leave(Component& component);
    std::shared_ptr<RunningRoutine> AddRoutine(Component& owner, Routine routine);
    void DestroyLater(SceneObject& object, float afterSeconds);
    void DestroyLater(Component& component);

    void RunFirstFrames();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void ResumeDueRoutines();
    void ResumeRoutines(Wait::Kind waitingFor);
    void CarryOutDestruction();

private:
    /// The components with one repeating hook. Leavers become null and joiners wait at the end until the next pass.
    struct HookList {
        std::vector<Component*> members;
        std::size_t sortedCount = 0;
        bool changed = false;
    };

    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    void JoinLists(Component& component);
    void Tidy(int hook);
    template <void (Component::*Call)()>
    void RunHooks(int hook, const char* name);
    bool DestroyDueObjects();
    bool DestroyComponents();

    std::uint64_t age = 0;
    HookList lists[3];
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace mirelo
