/*
 * Gathers the waypoints and action zones below its object into lists, and UpdateWaypoints also
 * hands the joint list to each AnimalTarget there.
 */
#include "game/presentation/world/waypoint_group.h"

#include "game/animals/waypoint.h"

namespace mirelo {

void WaypointGroup::UpdateWaypoints() {
    const auto waypoints = Owner().GetAllInChildren<MWayPoint>();
    const auto zones = Owner().GetAllInChildren<ActionZone>();
    wpGroup.assign(waypoints.begin(), waypoints.end());
    azGroup.assign(zones.begin(), zones.end());
    // AppendPlaces only adds, so without this the places already gathered would be listed twice.
    transformGroup.clear();
    AppendPlaces();
    for (AnimalTarget* place : Owner().GetAllInChildren<AnimalTarget>()) place->UpdateGroup(transformGroup);
}

void WaypointGroup::AppendPlaces() {
    for (MWayPoint* waypoint : Owner().GetAllInChildren<MWayPoint>()) transformGroup.emplace_back(waypoint->Owner());
    for (ActionZone* zone : Owner().GetAllInChildren<ActionZone>()) transformGroup.emplace_back(zone->Owner());
}

}  // namespace mirelo
