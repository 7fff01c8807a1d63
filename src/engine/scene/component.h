#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mirelo {

/// A piece of behaviour on a scene object, added with `SceneObject::Add`. It pays only for the hooks it overrides.
/// An error thrown in a hook is logged and ends that one call.
class Component : public Object {
public:
    /// Hide this in a class to run its hooks earlier (lower) or later (higher) than others'.
    static constexpr int kPriority = 0;

    SceneObject& Owner() const { return *owner; }
    /// The same for every component of one class, and different for another.
    ComponentKind Kind() const { return kind; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, and on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

    /// Runs the routine to its first wait. It ends when the object is deactivated or destroyed, not when this component
    /// is only disabled. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after that much game time, as a routine of this component.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three repeating hooks.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}
    /// This object, or one above it, got another parent. Only after `OnCreate`.
    virtual void OnParentChanged() {}
    /// The world pose changed for the first time since it was read, on an object that was told to `ReportMoves`. It
    /// comes in the middle of the change: take a note, and touch nothing.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class Scheduler;

    /// Runs whichever of the create, enable and disable hooks are due.
    void Settle();
    void Finish();

    SceneObject* owner = nullptr;
    ComponentKind kind = nullptr;
    std::uint64_t order = 0;                // priority, then age
    std::int32_t places[3] = {-1, -1, -1};  // in the scheduler's list of each repeating hook
    std::uint8_t hooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;  // between OnEnable and OnDisable
    bool hadFirstFrame = false;
    bool finished = false;
    std::vector<RoutineHandle> routines;
};

/// Removes the component at the end of the frame.
void Destroy(Component& component);

}  // namespace mirelo
