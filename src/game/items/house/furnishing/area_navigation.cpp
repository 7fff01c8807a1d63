/*
 * Brings waypoints and off-mesh links into line with furniture that has moved.
 */
#include "game/items/house/furnishing/area_navigation.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "game/people/npcs/off_mesh_link_check.h"
#include "game/presentation/world/waypoint_group.h"

namespace mirelo {

void RefreshAreaNavigation(SceneObject& area) {
    if (auto* waypoints = area.GetInParents<WaypointGroup>()) waypoints->UpdateWaypoints();
    // The search starts at the area's parent, which must exist, so links beside the area are
    // reached too.
    SceneObject& surroundings = *area.Parent();
    for (OffMeshLink* link : surroundings.GetAllInChildren<OffMeshLink>()) link->UpdatePositions();
    for (OffMeshLinkCheck* check : surroundings.GetAllInChildren<OffMeshLinkCheck>()) check->CheckLinksDelay();
}

Routine RefreshLink(Ref<OffMeshLink> link, std::vector<float> waits) {
    for (const float wait : waits) {
        if (wait > 0) co_await Seconds(wait);
        // Tested after each wait, as the link may go meanwhile.
        if (link) link->UpdatePositions();
    }
}

}  // namespace mirelo
