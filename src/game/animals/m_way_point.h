#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace mirelo {

/// A point of a network that animals and strollers roam.
class MWayPoint : public Component {
public:
    std::vector<Ref<SceneObject>> nextWayPoints;

    /// Any of the linked waypoints; null without links.
    SceneObject* NextTarget() const {
        return nextWayPoints.empty() ? nullptr : nextWayPoints[Rng().Index(nextWayPoints.size())].Get();
    }
};

}  // namespace mirelo
