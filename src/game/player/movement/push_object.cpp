/*
 * Drives a tagged door's rigidbody away from a point offset from the owner.
 */
#include "game/player/movement/push_object.h"

#include "engine/physics/collider.h"
#include "game/layers.h"

namespace mirelo {

void PushObject::OnTriggerStay(Collider& other) {
    if (!Enabled()) return;
    Rigidbody* door = other.AttachedRigidbody();
    if (!door || other.Owner().tag != tag::kDoor) return;

    const Vec3 pushPoint = Owner().Position() + Owner().Forward() * offset.z + Owner().Up() * offset.y;
    const Vec3 away = other.Owner().Position() - pushPoint;
    const float excess = Length(away) - distanceTolerance;
    // Excess under 1 counts as 1: with tolerance 1, a door 1.5 away gets the plain force, one 4
    // away triple.
    if (excess > 0) door->AddForce(Normalized(away) * force * Clamp(excess, 1, maxSpeed), forcemode);
}

}  // namespace mirelo
