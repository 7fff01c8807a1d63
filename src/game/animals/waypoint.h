#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class AnimalMotor;
class WaypointGroup;

/// A place that an animal goes to, stays at for a while, and leaves for another of its group.
class AnimalTarget : public Component {
public:
    float stoppingDistance = 1;
    float minWait = 0;  ///< seconds
    float maxWait = 0;
    /// Reached by flying straight, and not over the ground.
    bool inAir = false;
    std::vector<Ref<SceneObject>> nextWayPoints;
    Ref<WaypointGroup> wpGroup;
    Event<AnimalMotor&> OnArrive;

    float WaitTime() const;
    /// A random one of `nextWayPoints`; null when there is none.
    SceneObject* NextTarget() const;
    void UpdateGroup(const std::vector<Ref<SceneObject>>& group) { nextWayPoints = group; }
    virtual void Arrived(AnimalMotor& animal, float /*staySeconds*/) { OnArrive.Raise(animal); }

    void OnEnable() override;
};

/// A place that animals stroll to.
class MWayPoint : public AnimalTarget {};

/// A place where animals do something, such as eat or sleep.
class ActionZone : public AnimalTarget {
public:
    std::string action;  ///< a state of the animal's animator

    void Arrived(AnimalMotor& animal, float staySeconds) override;
};

}  // namespace mirelo
