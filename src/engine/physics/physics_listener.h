#pragma once

#include "engine/math/math.h"

namespace mirelo {

class Collider;

/// Two solid colliders touching, seen from one of them.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;             ///< World space.
    Vec3 normal;            ///< Points from `other` towards `own`.
    Vec3 relativeVelocity;  ///< Of `other` as seen from `own`, before the step resolved the contact.
    float impulse;          ///< Newton seconds exchanged in this step.
};

/// Inherit this beside Component to hear of contacts, after each physics step.
///
/// Reports go to the listeners on a collider's own object and on the object of its Rigidbody, even disabled ones.
/// One of the two colliders must belong to a Rigidbody (a kinematic one will do for triggers). Stay follows enter in
/// the same step, nearest collider first. A collider that is disabled, deactivated or destroyed leaves without an exit.
class PhysicsListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~PhysicsListener() = default;
};

}  // namespace mirelo
