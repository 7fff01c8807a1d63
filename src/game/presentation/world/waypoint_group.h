#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class ActionZone;
class MWayPoint;

/// Collects the waypoints and zones below it, between which an area's animals stroll.
class WaypointGroup : public Component {
public:
    std::vector<Ref<MWayPoint>> wpGroup;
    std::vector<Ref<ActionZone>> azGroup;
    /// The waypoints' objects, then the zones'.
    std::vector<Ref<SceneObject>> transformGroup;

    /// Collects them afresh, and tells each of them.
    void UpdateWaypoints();

    void OnCreate() override { AppendPlaces(); }

private:
    void AppendPlaces();
};

}  // namespace mirelo
