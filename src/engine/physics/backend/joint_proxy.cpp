/*
 * Turns Joint components into Bullet constraints and steers them step by step. BeforeSimulation
 * has Connect build the constraint once both bodies are in the world, then sets its frames, limits
 * and motors afresh from the component, so edits by game code count from the next step. Hinges and
 * configurable joints are driven by the constraint's motors, whereas springs leave all axes free
 * and are pulled by impulses. AfterSimulation puts a hinged body back on its pin. The rest pose,
 * which fixes where angles are counted from, is taken when a joint first connects and again after
 * a change of partner or scale.
 */
#include "engine/physics/backend/joint_proxy.h"

#include <algorithm>

#include "engine/physics/backend/physics_world.h"

namespace mirelo {
namespace {

constexpr int kTurnX = 3;  // the constraint's axes are three along, then three about
// The share of the error at a stop that Bullet tries to take back in one step.
constexpr btScalar kErrorMendedPerStep = 0.5;
// Relative to the length of the scale: at scale (1, 1, 1) a change of about 0.0017 counts as new.
constexpr float kRescaleTolerance = 1e-3f;

// The x axis follows the joint's axis. For a configurable joint, the secondary axis settles the
// turn about x: axis (1, 0, 0) with secondary (0, 1, 0) gives z (0, 0, 1) and no rotation. If the
// two are parallel the cross product is zero, and the shortest turn onto x is used as for the
// other kinds.
Quat AxesOf(const Joint& joint) {
    const Vec3 x = Normalized(joint.axis);
    if (joint.GetKind() != Joint::Kind::Configurable) return FromToRotation(kRight, x);
    const Vec3 z = Cross(x, static_cast<const ConfigurableJoint&>(joint).secondaryAxis);
    return SqrLength(z) > 0 ? LookRotation(z, Cross(z, x)) : FromToRotation(kRight, x);
}

/// An anchor from a body's centre of mass; without a body it is in world space already.
btVector3 AnchorOn(const BodyProxy* body, Vec3 anchor) {
    // Anchors are in the object's unscaled space. Anchor (0, 1, 0) at scale 2, with the centre of
    // mass at (0, 0.5, 0), becomes (0, 1.5, 0).
    return body ? ToBullet(anchor * body->owner.Owner().WorldScale()) - body->centerOfMass : ToBullet(anchor);
}

}  // namespace

void JointProxy::Enter(PhysicsWorld& newWorld) {
    world = &newWorld;
    // The constraint is not built here, because the bodies may enter the world later than the
    // joint. Connect tries before each step.
    hasRestPose = false;
    world->joints.push_back(this);
}

void JointProxy::Leave() {
    if (!world) return;
    // Must come before `world` is cleared, since releasing takes the constraint out of that
    // world's simulation.
    Release();
    std::erase(world->joints, this);
    world = nullptr;
}

void JointProxy::Release() {
    if (!constraint) return;
    world->simulation.removeConstraint(constraint.get());
    // Sleeping bodies would go on hanging in the air as if still held. They are reached through
    // the constraint, so this comes before it is destroyed.
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
    constraint.reset();
    body = connected = nullptr;
    // Otherwise the force of the last step would still be read from a joint that no longer holds.
    feedback.m_appliedForceBodyA.setZero();
}

bool JointProxy::Connect() {
    Rigidbody* other = owner.connectedBody;
    const ObjectId otherId = other ? other->Id() : ObjectId{};
    const Vec3 scale = owner.Owner().WorldScale();
    // Another partner or scale makes the old rest pose meaningless, so the joint starts over from
    // where the objects are now.
    if (otherId != restConnected || Distance(scale, restScale) > Length(scale) * kRescaleTolerance) {
        Release();
        hasRestPose = false;
        restConnected = otherId;
        restScale = scale;
    }
    if (constraint) return true;

    const auto* own = owner.Owner().Get<Rigidbody>();
    // Tried again before the next step, until both bodies are in the world.
    if (!own || !own->Proxy().world || (other && !other->Proxy().world)) return false;
    body = &own->Proxy();
    connected = other ? &other->Proxy() : nullptr;
    // Needs `connected`, so it comes after the bodies are set. A constraint rebuilt for the same
    // partner and scale keeps its old rest pose.
    if (!hasRestPose) TakeRestPose();
    // The frames are placeholders that BeforeSimulation replaces right after. A joint without a
    // connected body is held by the world's anchor body.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        body->bullet, connected ? connected->bullet : world->anchorBody, btTransform::getIdentity(),
        btTransform::getIdentity());
    for (int axis = 0; axis < 2 * kTurnX; ++axis)
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, kErrorMendedPerStep, axis);
    constraint->setJointFeedback(&feedback);
    world->simulation.addConstraint(constraint.get(), !owner.enableCollision);
    body->bullet.activate();
    return true;
}

void JointProxy::TakeRestPose() {
    hasRestPose = true;
    const SceneObject& object = owner.Owner();
    const SceneObject* other = connected ? &connected->owner.Owner() : nullptr;
    const Quat localAxes = AxesOf(owner);
    axes.setRotation(ToBullet(localAxes));
    const Quat rest = owner.restRotation.value_or((other ? Inverse(other->Rotation()) : Quat()) * object.Rotation());
    // Chosen so that both frames coincide in the rest pose, where all angles are therefore zero.
    // Without a connected body the axes are in world space.
    connectedAxes.setRotation(ToBullet(rest * localAxes));
    if (!owner.autoConfigureConnectedAnchor) return;
    const Vec3 place = object.LocalToWorld(owner.anchor);
    // Written into the component itself, replacing whatever anchor was set there.
    owner.connectedAnchor = other ? other->WorldToLocal(place) : place;
}

void JointProxy::BeforeSimulation(float seconds) {
    if (!Connect()) return;
    // With neither end free to move there is nothing to solve.
    constraint->setEnabled(!body->kinematic || (connected && !connected->kinematic));
    // The centre of mass and the anchors can change between steps. Setting the frames also makes
    // Bullet work out their world transforms, which the drives below read, so this has to come
    // first.
    constraint->setFrames(btTransform(axes, AnchorOn(body, owner.anchor)),
                          btTransform(connectedAxes, AnchorOn(connected, owner.connectedAnchor)));
    const JointMotion usual = owner.GetKind() == Joint::Kind::Spring ? JointMotion::Free : JointMotion::Locked;
    for (int axis = 0; axis < 2 * kTurnX; ++axis) {
        // Every axis starts from the usual state with its motor off, so a limit or motor switched
        // off since the last step leaves nothing behind.
        SetMotion(axis, usual, 0, 0);
        constraint->enableMotor(axis, false);
    }
    switch (owner.GetKind()) {
        case Joint::Kind::Fixed: break;
        case Joint::Kind::Hinge: DriveHinge(static_cast<HingeJoint&>(owner), seconds); break;
        case Joint::Kind::Spring: PullSpring(static_cast<SpringJoint&>(owner), seconds); break;
        case Joint::Kind::Configurable: DriveConfigurable(static_cast<ConfigurableJoint&>(owner), seconds); break;
    }
}

// A door squeezed between a walker and its stop, or a wall, gives along the axes that should hold; a soft hinge left it
// leaning and off its pin, wedged there. Only the turn about the pin is kept, and the spin about it.
void JointProxy::AfterSimulation() {
    if (!constraint || owner.GetKind() != Joint::Kind::Hinge || !constraint->isEnabled() || body->kinematic) return;
    btRigidBody& own = constraint->getRigidBodyA();
    const btRigidBody& other = constraint->getRigidBodyB();
    // The bodies have moved in the step, so the world frames and the angle are worked out again.
    constraint->calculateTransforms();
    const btTransform& pin = constraint->getCalculatedTransformB();
    const btScalar angle = constraint->getAngle(0);
    // The own body's frame is laid on the pin, turned by nothing but the hinge's angle, and then
    // taken back from the joint to the centre of mass.
    const btTransform held = pin * btTransform(btQuaternion(btVector3(1, 0, 0), angle));
    own.setCenterOfMassTransform(held * constraint->getFrameOffsetA().inverse());

    const btVector3 axis = pin.getBasis().getColumn(0);
    const btVector3 around = other.getAngularVelocity();
    // Of the spin relative to the other body, the part about the pin is kept. With the other body
    // still and the pin along x, a spin of (3, 1, 0) becomes (3, 0, 0).
    const btVector3 spin = around + axis * axis.dot(own.getAngularVelocity() - around);
    const btVector3 pivot = pin.getOrigin();
    own.setAngularVelocity(spin);
    // The point at the pin moves with the other body, and the rest of the own body circles round
    // it.
    own.setLinearVelocity(other.getVelocityInLocalPoint(pivot - other.getCenterOfMassPosition()) +
                          spin.cross(own.getCenterOfMassPosition() - pivot));
}

void JointProxy::SetMotion(int axis, JointMotion motion, btScalar low, btScalar high) {
    switch (motion) {
        case JointMotion::Locked: constraint->setLimit(axis, 0, 0); break;
        case JointMotion::Limited: constraint->setLimit(axis, low, high); break;
        // Bullet takes a lower limit above the upper one to mean no limit.
        case JointMotion::Free: constraint->setLimit(axis, 1, -1); break;
    }
}

void JointProxy::SetMotor(int axis, btScalar velocity, btScalar force) {
    constexpr btScalar kStillVelocity = 0.05;  // radians per second
    constraint->enableMotor(axis, true);
    constraint->setTargetVelocity(axis, velocity);
    constraint->setMaxMotorForce(axis, force);
    // A motor that has as good as reached its goal must not wake the bodies, or they would never
    // sleep.
    if (std::abs(velocity) < kStillVelocity) return;
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
}

/// A spring made of a motor: it pulls with the spring's force, but never past the speed at which the spring would stop
/// pulling, so it is stable however stiff.
void JointProxy::Servo(int axis, btScalar error, const JointDrive& drive, float seconds) {
    // With spring 100, damper 8 and steps of 0.02 s this is 10. An error of 0.5 then gives a
    // target of 5 radians per second and, from rest, a force of 50 that fades to nothing at that
    // speed.
    const btScalar resistance = drive.damper + drive.spring * seconds;
    // Neither spring nor damper: the motor stays off, as BeforeSimulation left it.
    if (resistance <= 0) return;
    const btVector3 spin =
        constraint->getRigidBodyA().getAngularVelocity() - constraint->getRigidBodyB().getAngularVelocity();
    // `axis` has to be one of the three turning axes, which the constraint counts from zero.
    const btScalar force = drive.spring * error - resistance * spin.dot(constraint->getAxis(axis - kTurnX));
    SetMotor(axis, drive.spring * error / resistance, std::min<btScalar>(std::abs(force), drive.maximumForce));
}

void JointProxy::DriveHinge(const HingeJoint& hinge, float seconds) {
    SetMotion(kTurnX, hinge.useLimits ? JointMotion::Limited : JointMotion::Free, Radians(hinge.minAngle),
              Radians(hinge.maxAngle));
    // The motor goes before the spring if both are switched on, as they share the one motor of
    // this axis.
    if (hinge.useMotor) {
        SetMotor(kTurnX, Radians(hinge.motorTargetVelocity), hinge.motorForce);
    } else if (hinge.useSpring) {
        Servo(kTurnX, Radians(DeltaAngle(hinge.Angle(), hinge.springTargetAngle)), hinge.spring, seconds);
    }
}

void JointProxy::DriveConfigurable(const ConfigurableJoint& joint, float seconds) {
    const JointMotion along[] = {joint.xMotion, joint.yMotion, joint.zMotion};
    const JointMotion about[] = {joint.angularXMotion, joint.angularYMotion, joint.angularZMotion};
    const btQuaternion goal = constraint->getCalculatedTransformB().getRotation() * ToBullet(joint.targetRotation);
    // The turn in world space that would bring the own body's frame to the goal.
    btQuaternion turn = goal * constraint->getCalculatedTransformA().getRotation().inverse();
    // A quaternion and its negative are the same rotation. This one takes the short way: 270
    // degrees one way become 90 the other.
    if (turn.w() < 0) turn = -turn;
    const btVector3 error = turn.getAxis() * turn.getAngle();
    for (int axis = 0; axis < kTurnX; ++axis) {
        SetMotion(axis, along[axis], -joint.linearLimit, joint.linearLimit);
        const btScalar limit = Radians(joint.angularLimits[axis]);
        SetMotion(kTurnX + axis, about[axis], -limit, limit);
        // A locked axis has no play, so the drive leaves it alone.
        if (about[axis] != JointMotion::Locked)
            Servo(kTurnX + axis, error.dot(constraint->getAxis(axis)), joint.slerpDrive, seconds);
    }
}

void JointProxy::PullSpring(const SpringJoint& spring, float seconds) {
    btRigidBody& a = constraint->getRigidBodyA();
    btRigidBody& b = constraint->getRigidBodyB();
    const btVector3 endA = constraint->getCalculatedTransformA().getOrigin();
    const btVector3 endB = constraint->getCalculatedTransformB().getOrigin();
    const btScalar length = endA.distance(endB);
    const btScalar goal = spring.minDistance + spring.maxDistance;
    // The impulses below go to active bodies only, so sleeping ones are woken when the sum of the
    // two distances changes.
    if (std::exchange(appliedGoal, goal) != goal) a.activate(), b.activate();
    // Zero between the two distances. With 1 and 3, a length of 4 gives 1 and pulls, while 0.5
    // gives -0.5 and pushes.
    const btScalar stretch =
        length - std::max<btScalar>(spring.minDistance, std::min<btScalar>(length, spring.maxDistance));
    // Ends that lie on each other give no direction to push in.
    if (stretch == 0 || length < SIMD_EPSILON) return;

    // The implicit step of a damped spring, which cannot blow up.
    const btVector3 direction = (endA - endB) / length;
    const btVector3 armA = endA - a.getCenterOfMassPosition(), armB = endB - b.getCenterOfMassPosition();
    const btScalar speed = direction.dot(a.getVelocityInLocalPoint(armA) - b.getVelocityInLocalPoint(armB));
    // How much an impulse of one changes the speed at which the ends part, with the turning of
    // both bodies counted in.
    const btScalar give = a.computeImpulseDenominator(endA, direction) + b.computeImpulseDenominator(endB, direction);
    const btScalar resistance = spring.damper + spring.spring * seconds;
    // With spring 100, no damper, stretch 1, no speed, give 1 and 0.02 s, the resistance is 2 and
    // the impulse -2 / 1.04, about -1.92. Negative draws the ends together.
    const btScalar impulse =
        -(spring.spring * stretch + resistance * speed) * seconds / (1 + resistance * seconds * give);
    // A sleeping body is passed over, so a stretched spring at rest does not stir it.
    if (a.isActive()) a.applyImpulse(direction * impulse, armA);
    if (b.isActive()) b.applyImpulse(direction * -impulse, armB);
}

}  // namespace mirelo
