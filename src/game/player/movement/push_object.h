#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Pushes doors out of the way while they are in its trigger.
class PushObject : public Component, public PhysicsListener {
public:
    void OnTriggerStay(Collider& other) override;

    ForceMode forcemode = ForceMode::Force;
    Vec3 offset;  ///< of the point that pushes; only up and forward count
    float force = 1;
    float distanceTolerance = 1;  ///< metres; nearer doors are left alone
    float maxSpeed = 5;           ///< the most that distance multiplies the force by
};

}  // namespace mirelo
