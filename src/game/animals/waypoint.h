#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace mirelo {

/// A place that animals stroll to.
class MWayPoint : public Component {
public:
    std::vector<Ref<SceneObject>> nextWayPoints;

    /// Any of the linked waypoints; null without links.
    SceneObject* NextTarget() const {
        return nextWayPoints.empty() ? nullptr : nextWayPoints[Rng().Index(nextWayPoints.size())].Get();
    }
    void UpdateGroup(const std::vector<Ref<SceneObject>>& group) { nextWayPoints = group; }
};

/// A place where animals do something, such as eat or sleep.
class ActionZone : public Component {};

}  // namespace mirelo
