/*
 * Keeps one Rigidbody and its Bullet body in step. Before a step, script changes to the object's
 * pose, velocity and settings are pushed into Bullet; after it, the result is corrected for fast
 * bodies and read back, and `Show` then writes a blended pose to the object. Four poses carry
 * this: `previous` and `current` bracket the last step, `wanted` is what was last written to the
 * object, and `shown` is what the object then reported. The Bullet body is built lazily, and taken
 * apart whenever a setting changes that is fixed at assembly.
 */
#include "engine/physics/backend/body_proxy.h"

#include <algorithm>
#include <memory>

#include "engine/physics/backend/physics_world.h"

namespace mirelo {
namespace {

// Bullet takes a mass of zero for an immovable body, so a moving body's mass is raised to at least
// this.
constexpr float kLightestMass = 1e-4f;  // kilograms
/// A kinematic body that moves faster than this, in metres per second, was put somewhere, and flings nothing.
constexpr btScalar kFastestKinematicSpeed = 25;
/// A body dozes off below this share of its size per second, and this spin in radians per second.
constexpr btScalar kSleepSpeedShare = 0.2;
constexpr btScalar kLargestSleepSpeed = 0.05;
constexpr btScalar kSleepSpin = 0.15;
/// The ball that is swept for a fast body, as a share of the biggest that fits inside it.
constexpr btScalar kSweptShare = 0.75;

/// 1 for each axis whose bit, counted from `firstBit`, is not frozen.
btVector3 FreeAxes(int constraints, int firstBit) {
    // The shift binds before the `&`. With constraints 5 and `firstBit` 1, x and z are frozen and
    // the result is (0, 1, 0).
    return btVector3(!(constraints & firstBit), !(constraints & firstBit << 1), !(constraints & firstBit << 2));
}

btScalar Damping(float drag, float seconds) {
    // The floor stops strong drag from reversing the motion: over 0.02 s, a drag of 2 leaves 0.96
    // of the speed, and a drag of 60 leaves 0 rather than -0.2.
    return std::max(0.0f, 1 - drag * seconds);
}

// Measures the box in the shape's own space, so turning a collider within its body does not change
// its weight in the average.
btScalar BoxVolume(const btCollisionShape& shape) {
    const btVector3 size = BoxAround(shape, btTransform::getIdentity()).Lengths();
    return size.x() * size.y() * size.z();
}

// Averages the box centres of the solid colliders, weighted by box volume: 1 cubic metre at x = 0
// and 3 at x = 4 balance at x = 3. Without any solid volume the sum is still zero, which is the
// object's origin.
btVector3 MiddleOfSolids(const std::vector<ColliderProxy*>& colliders) {
    btVector3 sum(0, 0, 0);
    btScalar volume = 0;
    for (const ColliderProxy* collider : colliders) {
        if (collider->trigger) continue;
        const btScalar own = BoxVolume(collider->Shape());
        sum += BoxAround(collider->Shape(), collider->poseInBody).Center() * own;
        volume += own;
    }
    return volume > 0 ? sum / volume : sum;
}

/// A ball inside the collider, but for a capsule one as long as it is: a tall body landing fast is swept by its middle
/// alone no more, which let its feet sink past a floor's face, and the floor then pushed it on through.
std::unique_ptr<btConvexShape> SweptCore(const ColliderProxy& core) {
    // Only the radius shrinks; a capsule keeps the full distance between the centres of its caps.
    const btScalar radius = core.geometry.innerRadius * kSweptShare;
    const btCollisionShape& shape = *core.geometry.shape;
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
        return std::make_unique<btCapsuleShape>(radius, 2 * static_cast<const btCapsuleShape&>(shape).getHalfHeight());
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& rigidbody) : owner(rigidbody), bullet(0, nullptr, &compound) {
    bullet.setUserPointer(this);
    // Gravity is set for each body in `PushMotion`, so that `useGravity` can differ; without this
    // flag, adding the body to the world would overwrite it.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void BodyProxy::Enter(PhysicsWorld& newWorld) {
    world = &newWorld;
    // All four poses start equal, so the first step sees neither a teleport nor any motion to
    // blend.
    previous = current = wanted = shown = ObjectPose();
    world->bodies.push_back(this);
    for (Collider* collider : owner.Owner().GetAllInChildren<Collider>()) collider->OnParentChanged();
}

// `world` is cleared last, because releasing the joints, dismantling and leaving the body list all
// need it.
void BodyProxy::Leave() {
    if (!world) return;
    world->ReleaseJointsOf(*this);
    Dismantle();
    // The list is emptied before the loop, so changes that the calls make to `colliders` cannot
    // upset the iteration.
    for (ColliderProxy* collider : std::exchange(colliders, {})) {
        collider->body = nullptr;
        collider->owner.OnParentChanged();
    }
    std::erase(world->bodies, this);
    world = nullptr;
}

// Does nothing when the body is not assembled, so callers need not check. The pose and the owner's
// settings survive, and the next `Assemble` starts from them.
void BodyProxy::Dismantle() {
    if (!simulated) return;
    simulated = false;
    // Comes first, while the body is still in the simulation and at its old place.
    world->WakeAround(bullet);
    world->simulation.removeRigidBody(&bullet);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Removing a child by index leaves the compound's bounds alone, and adding one only widens
    // them, so the old extent would otherwise linger into the next assembly.
    compound.recalculateLocalAabb();
}

void BodyProxy::MoveCollider(const ColliderProxy& collider) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) != &collider.Shape()) continue;
        compound.updateChildTransform(i, FromCenterOfMass(collider));
        // Makes the next `PushPose` treat the body as moved and wake it, though its own pose is
        // the same.
        poseChanged = true;
    }
}

// Bullet puts a body's origin at its centre of mass, so each child shape is shifted back by that
// centre.
btTransform BodyProxy::FromCenterOfMass(const ColliderProxy& collider) const {
    return btTransform(collider.poseInBody.getBasis(), collider.poseInBody.getOrigin() - centerOfMass);
}

void BodyProxy::Assemble() {
    appliedCenter = owner.centerOfMass;
    // Must be settled before the shapes are added and the pose is set, since both are expressed
    // relative to it.
    centerOfMass = appliedCenter ? ToBullet(*appliedCenter * owner.Owner().WorldScale()) : MiddleOfSolids(colliders);
    for (ColliderProxy* collider : colliders)
        if (!collider->trigger) compound.addChildShape(FromCenterOfMass(*collider), collider->geometry.shape.get());
    kinematic = owner.isKinematic;
    UpdateMass();
    bullet.setCenterOfMassTransform(BulletPose(current));
    // Starts both transforms alike, so that no velocity is derived from a pose left over from an
    // earlier assembly.
    bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
    // A compound with an angular motion disc of 0.1 m sleeps below 0.02 m/s; from 0.25 m upwards
    // the cap of 0.05 m/s holds.
    bullet.setSleepingThresholds(std::min(kLargestSleepSpeed, compound.getAngularMotionDisc() * kSleepSpeedShare),
                                 kSleepSpin);
    // Kinematic bodies meet only the moving group, while moving bodies meet both groups.
    world->simulation.addRigidBody(&bullet, kinematic ? kStillGroup : kMovingGroup,
                                   kinematic ? kMovingGroup : kMovingGroup | kStillGroup);
    bullet.forceActivationState(ACTIVE_TAG);
    bullet.setDeactivationTime(0);
    simulated = true;
}

void BodyProxy::UpdateMass() {
    appliedMass = owner.mass;
    const btScalar mass = kinematic ? 0 : std::max(owner.mass, kLightestMass);
    // This stands in for the inertia when the compound has no solid shape to compute it from.
    btVector3 inertia(mass, mass, mass);
    if (compound.getNumChildShapes() > 0) compound.calculateLocalInertia(mass, inertia);
    bullet.setMassProps(mass, inertia);
    // Has to follow `setMassProps`, which marks a body of zero mass as static; overwriting the
    // flags leaves a kinematic body kinematic only.
    bullet.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    bullet.updateInertiaTensor();
}

BodyProxy::Pose BodyProxy::ObjectPose() const {
    return {owner.Owner().Position(), owner.Owner().Rotation()};
}

btTransform BodyProxy::BulletPose(const Pose& pose) const {
    btTransform transform = ToBullet(pose.position, pose.rotation);
    transform.setOrigin(transform * centerOfMass);
    return transform;
}

// Gives the change in spin that an angular impulse would cause, without applying it. The body is
// assembled first if need be, since the answer depends on its inertia; a kinematic body has no
// inverse inertia and gives zero.
Vec3 BodyProxy::SpinFrom(Vec3 angularImpulse) {
    if (!world) return {};
    world->Flush();
    if (kinematic != owner.isKinematic) Dismantle();
    if (!simulated) Assemble();
    return FromBullet(bullet.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
}

void BodyProxy::NoticeTeleport() {
    const Pose now = ObjectPose();
    if (now == shown) return;
    // Position and rotation are taken over separately, so a script that only turns the object does
    // not disturb the blending of its position. Setting `previous` as well keeps `Show` from
    // sliding the object to its new place.
    if (now.position != shown.position) previous.position = current.position = wanted.position = now.position;
    if (now.rotation != shown.rotation) previous.rotation = current.rotation = wanted.rotation = now.rotation;
    shown = now;
    poseChanged = true;
}

void BodyProxy::BeforeSimulation(const btVector3& gravity, float seconds) {
    NoticeTeleport();
    // The collision groups depend on `isKinematic` and the child offsets on the centre of mass, so
    // either change needs a new assembly. Mass can be changed in place.
    if (kinematic != owner.isKinematic || appliedCenter != owner.centerOfMass) Dismantle();
    if (!simulated) Assemble();
    if (appliedMass != owner.mass) UpdateMass();
    PushPose(seconds);
    if (kinematic) {
        owner.velocity = owner.angularVelocity = {};
    } else {
        PushMotion(owner.useGravity ? gravity : btVector3(0, 0, 0), seconds);
    }
    // Pushes count for one step only, and those on a kinematic body are dropped.
    acceleration = velocityChange = angularAcceleration = spinChange = {};
    // Recorded after the pushes, so that `AfterSimulation` measures only what the step itself did.
    poseBeforeStep = bullet.getWorldTransform();
    velocityBeforeStep = bullet.getLinearVelocity();
}

void BodyProxy::PushPose(float seconds) {
    previous = current;
    // A requested next pose wins over a teleport noticed just before; whatever was not requested
    // stays as it is.
    current = {nextPosition.value_or(current.position), nextRotation.value_or(current.rotation)};
    nextPosition.reset();
    nextRotation.reset();
    const bool moved = std::exchange(poseChanged, false) || current != previous;
    if (kinematic) {
        // Bullet works out an awake kinematic body's velocity from its last pose; a sleeping one wakes nobody.
        bullet.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
        bullet.setLinearVelocity({0, 0, 0});
        bullet.setAngularVelocity({0, 0, 0});
    }
    if (!moved) return;

    const btTransform from = bullet.getWorldTransform();
    const btTransform to = BulletPose(current);
    // With a step of 0.02 s, anything beyond 0.5 m counts as a jump.
    const bool jumped = from.getOrigin().distance(to.getOrigin()) > kFastestKinematicSpeed * seconds;
    if (jumped) world->WakeAround(bullet);
    bullet.setCenterOfMassTransform(to);
    // Bullet derives a kinematic body's velocity from this transform. After a jump it equals the
    // target, which gives zero; otherwise it is the old pose. It must follow
    // `setCenterOfMassTransform`, which writes the same field.
    bullet.setInterpolationWorldTransform(jumped ? to : from);
    bullet.activate(true);
    // Springs pulled before the step read this; left at rest, a string's damper took a carried knot for a still one.
    if (kinematic) {
        btVector3 velocity, spin;
        btTransformUtil::calculateVelocity(bullet.getInterpolationWorldTransform(), to, seconds, velocity, spin);
        bullet.setLinearVelocity(velocity);
        bullet.setAngularVelocity(spin);
    }
}

void BodyProxy::PushMotion(const btVector3& gravity, float seconds) {
    const btVector3 moving = FreeAxes(owner.constraints, freeze::kPositionX);
    const btVector3 turning = FreeAxes(owner.constraints, freeze::kRotationX);
    const Vec3 velocity = owner.velocity + velocityChange + acceleration * seconds;
    const Vec3 spin = owner.angularVelocity + spinChange + angularAcceleration * seconds;
    // The comparison is with what `AfterSimulation` last reported, so only a change from outside
    // wakes the body, and an untouched sleeper stays asleep.
    const bool disturbed = velocity != reportedVelocity || spin != reportedSpin || gravity != bullet.getGravity() ||
                           moving != bullet.getLinearFactor() || turning != bullet.getAngularFactor();
    if (disturbed) bullet.activate(true);
    // Values that are not finite never reach Bullet; `AfterSimulation` then replaces the owner's
    // velocities with Bullet's own.
    if (!bullet.isActive() || !IsFinite(velocity) || !IsFinite(spin)) return;

    bullet.setLinearFactor(moving);
    bullet.setAngularFactor(turning);
    bullet.setGravity(gravity);
    bullet.setLinearVelocity(ToBullet(velocity) * moving * Damping(owner.drag, seconds));
    bullet.setAngularVelocity(ToBullet(ClampLength(spin, owner.maxAngularVelocity)) * turning *
                              Damping(owner.angularDrag, seconds));
}

void BodyProxy::AfterSimulation() {
    // A kinematic body's `current` was already set in `PushPose`, and its reported velocities stay
    // zero.
    if (kinematic) return;
    // A body that did not move keeps its pose to the last bit, rather than gathering rounding
    // errors from the conversion.
    if (!(bullet.getWorldTransform() == poseBeforeStep)) {
        StopAtScenery();
        const btTransform& pose = bullet.getWorldTransform();
        // Undoes the offset of `BulletPose`: with the centre at (0, 1, 0), an unturned body at (0,
        // 3, 0) puts its object at (0, 2, 0).
        current.position = FromBullet(pose * -centerOfMass);
        if (!bullet.getAngularFactor().isZero()) current.rotation = FromBullet(pose.getRotation());
    }
    owner.velocity = reportedVelocity = FromBullet(bullet.getLinearVelocity());
    owner.angularVelocity = reportedSpin = FromBullet(bullet.getAngularVelocity());
}

/// Bullet sweeps only plain convex bodies, so a fast small one is swept here, inside its thickest collider.
void BodyProxy::StopAtScenery() {
    const ColliderProxy* core = nullptr;
    for (const ColliderProxy* collider : colliders)
        if (!collider->trigger && collider->geometry.innerRadius > (core ? core->geometry.innerRadius : 0))
            core = collider;
    if (!core) return;

    const btVector3 travel = bullet.getWorldTransform().getOrigin() - poseBeforeStep.getOrigin();
    // The swept core is a quarter thinner than the collider, so shorter trips are left to Bullet's
    // contacts: for an inner radius of 0.4 m, those below 0.1 m. This also rules out a zero length
    // in the division below.
    if (travel.length() < core->geometry.innerRadius * (1 - kSweptShare)) return;
    const std::unique_ptr<btConvexShape> swept = SweptCore(*core);
    const btTransform start(poseBeforeStep.getBasis() * core->poseInBody.getBasis(),
                            poseBeforeStep * (core->poseInBody.getOrigin() - centerOfMass));
    const auto hits = world->tree.Cast(
        swept.get(), start, travel,
        [&](const ColliderProxy& other) {
            // Scenery without a body stops every fast body; other bodies do so only when the owner
            // is `continuous`.
            return !other.trigger && other.body != this && (!other.body || owner.continuous) &&
                   world->Meet(*core, other);
        },
        AtStart::Hit);
    if (hits.empty()) return;

    // Only the motion into the surface is cut short, so that a body grazing it keeps its pace.
    const btVector3 normal = ToBullet(hits.front().normal);
    // The part of the trip beyond the first hit: of 1 m with a hit at 0.6 m, 0.4 m.
    const btVector3 rest = travel * (1 - hits.front().distance / travel.length());
    btTransform pose = bullet.getWorldTransform();
    // For a rest of (0.3, -0.4, 0) on a floor facing up, the body is raised by 0.4 and keeps its
    // 0.3 sideways. With several hits the whole rest is taken back, as sliding along one surface
    // could lead into another.
    pose.getOrigin() -= hits.size() == 1 ? normal * std::min(btScalar(0), rest.dot(normal)) : rest;
    bullet.setCenterOfMassTransform(pose);
}

void BodyProxy::Show(float blend) {
    Pose pose = current;
    // Equal ends are not blended, so rounding cannot make a resting body look moved and cause
    // needless writes. From x = 2 to x = 3, a blend of 0.25 shows 2.25.
    if (blend < 1 && previous.position != current.position)
        pose.position = Lerp(previous.position, current.position, blend);
    if (blend < 1 && previous.rotation != current.rotation)
        pose.rotation = Lerp(previous.rotation, current.rotation, blend);
    if (pose == wanted) return;
    if (pose.position != wanted.position) owner.Owner().SetPosition(pose.position);
    if (pose.rotation != wanted.rotation) owner.Owner().SetRotation(pose.rotation);
    wanted = pose;
    // Read back rather than copied, because the object may report a slightly different pose than
    // it was given, and `NoticeTeleport` compares exactly.
    shown = ObjectPose();
}

// Puts a simulated object back where `Show` left it if something has moved it since, such as its
// parent. A kinematic one may be carried along, and `NoticeTeleport` passes that on to the
// simulation.
void BodyProxy::ShowAgainIfDragged() {
    if (owner.isKinematic || ObjectPose() == shown) return;
    owner.Owner().SetPose(wanted.position, wanted.rotation);
    shown = ObjectPose();
}

}  // namespace mirelo
