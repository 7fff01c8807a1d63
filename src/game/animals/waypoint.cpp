/*
 * Picks at random an animal's next waypoint and its waiting time, and starts the action of a zone
 * on arrival.
 */
#include "game/animals/waypoint.h"

#include "engine/math/random.h"
#include "game/animals/movement/animal_motor.h"
#include "game/presentation/world/waypoint_group.h"

namespace mirelo {

float AnimalTarget::WaitTime() const {
    return Rng().Range(minWait, maxWait);
}

SceneObject* AnimalTarget::NextTarget() const {
    return nextWayPoints.empty() ? nullptr : nextWayPoints[Rng().Index(nextWayPoints.size())].Get();
}

// A group's list replaces the waypoint's own on every enabling; without a group, its own list
// stays.
void AnimalTarget::OnEnable() {
    if (!wpGroup) wpGroup = Owner().GetInParents<WaypointGroup>();
    if (wpGroup) nextWayPoints = wpGroup->transformGroup;
}

void ActionZone::Arrived(AnimalMotor& animal, float staySeconds) {
    animal.PlayAction(action, staySeconds);
    AnimalTarget::Arrived(animal, staySeconds);
}

}  // namespace mirelo
