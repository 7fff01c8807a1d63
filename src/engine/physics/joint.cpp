/*
 * Passes enabling and disabling on to the joint's proxy, and reads force and angle back from it.
 */
#include "engine/physics/joint.h"

#include "engine/physics/backend/physics_world.h"

namespace mirelo {

Joint::Joint(Kind jointKind) : proxy(std::make_unique<JointProxy>(*this)), kind(jointKind) {}

Joint::~Joint() = default;

void Joint::OnEnable() {
    proxy->Enter(Use<Physics>().World());
}

void Joint::OnDisable() {
    proxy->Leave();
}

Vec3 Joint::CurrentForce() const {
    return FromBullet(proxy->feedback.m_appliedForceBodyA);
}

float HingeJoint::Angle() const {
    if (!proxy->constraint) return 0;
    // getAngle returns a stored value, so it is recomputed from the bodies' present poses first.
    proxy->constraint->calculateTransforms();
    return Degrees(float(proxy->constraint->getAngle(0)));
}

}  // namespace mirelo
