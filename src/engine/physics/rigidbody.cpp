/*
 * Collects forces, torques and target poses on the body's proxy rather than moving the body at
 * once. Instant modes add to a velocity change and the others to an acceleration, with mass
 * already divided out.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/backend/physics_world.h"

namespace mirelo {
namespace {

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool MindsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

Rigidbody::Rigidbody() : proxy(std::make_unique<BodyProxy>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    proxy->Enter(Use<Physics>().World());
}

void Rigidbody::OnDisable() {
    proxy->Leave();
    // A body that is enabled again starts from rest.
    velocity = angularVelocity = {};
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Without a world the force is dropped, not saved for later. In one, a Force of 10 on a mass
    // of 2 adds 5 to the acceleration, while an Acceleration of 10 adds 10.
    if (!proxy->world) return;
    (IsInstant(mode) ? proxy->velocityChange : proxy->acceleration) += MindsMass(mode) ? force / mass : force;
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!proxy->world) return;
    const Vec3 spin = MindsMass(mode) ? proxy->SpinFrom(torque) : torque;
    (IsInstant(mode) ? proxy->spinChange : proxy->angularAcceleration) += spin;
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(Owner().Rotation() * localTorque, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    proxy->nextPosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
    proxy->nextRotation = rotation;
}

bool Rigidbody::IsSleeping() const {
    return proxy->simulated && !proxy->bullet.isActive();
}

}  // namespace mirelo
