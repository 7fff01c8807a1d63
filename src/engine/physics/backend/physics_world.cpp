/*
 * Keeps Bullet's simulation in step with the scene's colliders and bodies, and advances it. A
 * change to a collider only queues it; the next flush rebuilds its shape if needed, places it in
 * the query trees and, if solid, in its body's compound shape or in the simulation as scenery. A
 * step flushes first, lets bodies and joints prepare, runs Bullet once, reads the results back and
 * ends with the contact reports. The contact hooks find colliders through the user pointers on
 * shapes, and later readers find them through serials left in the contact points.
 */
#include "engine/physics/backend/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

namespace mirelo {
namespace {

constexpr int kSolverIterations = 12;
/// Resting bodies sit this deep in each other, in metres, which keeps their contacts from one step to the next.
constexpr btScalar kRestingOverlap = 0.0003;
// The share of overlap beyond the resting depth to mend in a step: at 0.0023 deep the excess is
// 0.002, so the solver aims to take back 0.001.
constexpr btScalar kOverlapMendedPerStep = 0.5;
/// A contact within this cosine of a triangle's normal is with its face, not with the seam to the next triangle.
constexpr btScalar kSeamCosine = 0.85;
// Relative to the length of the scale: at (1, 1, 1), about 1.73 long, a difference below roughly
// 0.00017 keeps the old shape.
constexpr float kScaleTolerance = 1e-4f;
constexpr btScalar kPoseTolerance = 1e-5;

// The shape must carry a user pointer, which Update sets on the shapes it makes; callers rule out
// null first.
const ColliderProxy& ColliderOf(const btCollisionShape* shape) {
    return *static_cast<const ColliderProxy*>(shape->getUserPointer());
}

// Answers for one pair of child shapes, because the colliders of a single body may differ in
// layer. A shape with no collider behind it cannot be judged here, so its pair is let through.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    if (!a->getUserPointer() || !b->getUserPointer()) return true;
    return ColliderOf(a).world->Meet(ColliderOf(a), ColliderOf(b));
}

/// A mesh's triangle is wrapped inside the mesh.
const ColliderProxy& ColliderOf(const btCollisionObjectWrapper* side) {
    while (!side->getCollisionShape()->getUserPointer()) side = side->m_parent;
    return ColliderOf(side->getCollisionShape());
}

float Combined(float a, float b, Combine modeA, Combine modeB) {
    switch (std::max(modeA, modeB)) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        default: return (a + b) / 2;
    }
}

/// Keeps things that slide over a mesh or the terrain from tripping on the seams between its triangles.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper* side) {
    if (side->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    btVector3 face;
    static_cast<const btTriangleShape*>(side->getCollisionShape())->calcNormal(face);
    // The normal comes in the shape's own space and is a direction, so only the rotation applies
    // to it.
    face = side->getWorldTransform().getBasis() * face;
    const btScalar agreement = face.dot(point.m_normalWorldOnB);
    // Up to about 32 degrees from the face the normal is snapped. Written as a negation so that a
    // NaN normal, from a triangle without area, also leaves the point as it was.
    if (!(std::abs(agreement) > kSeamCosine)) return;
    // The winding decides which way the face normal points, so it is turned to the side of the
    // contact's normal; otherwise the push could be reversed. The friction directions must then
    // lie in the new plane.
    point.m_normalWorldOnB = agreement > 0 ? face : -face;
    btPlaneSpace1(point.m_normalWorldOnB, point.m_lateralFrictionDir1, point.m_lateralFrictionDir2);
}

void MixMaterials(btManifoldPoint& point, const ColliderProxy& a, const ColliderProxy& b) {
    const PhysicsMaterial &first = a.owner.material, &second = b.owner.material;
    point.m_combinedFriction = Combined(first.friction, second.friction, first.frictionCombine, second.frictionCombine);
    point.m_combinedRestitution =
        Combined(first.bounciness, second.bounciness, first.bounceCombine, second.bounceCombine);
}

bool FinishContact(btManifoldPoint& point, const btCollisionObjectWrapper* sideA, int, int,
                   const btCollisionObjectWrapper* sideB, int, int) {
    const ColliderProxy &a = ColliderOf(sideA), &b = ColliderOf(sideB);
    MixMaterials(point, a, b);
    // The index fields hold serials from here on instead of Bullet's own indices. ColliderAt needs
    // them to tell apart the colliders within one body.
    point.m_index0 = int(a.serial);
    point.m_index1 = int(b.serial);
    SmoothSeam(point, sideA);
    SmoothSeam(point, sideB);
    return true;
}

/// The pose of an object from one above it. Going by local poses keeps it exact wherever the two are in the world.
btTransform PoseFrom(const SceneObject& ancestor, const SceneObject& object) {
    Vec3 position;
    Quat rotation;
    // Climbs from the object, applying each link's scale, rotation and position in turn. The
    // ancestor must be the object itself, which gives the identity rotation at the origin, or lie
    // above it, since nothing else ends the loop.
    for (const SceneObject* link = &object; link != &ancestor; link = link->Parent()) {
        position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * position);
        rotation = link->LocalRotation() * rotation;
    }
    // Bullet's poses hold no scale, so the ancestor's goes into the position: 2 along x under a
    // body scaled by 3 becomes 6.
    return ToBullet(position * ancestor.WorldScale(), rotation);
}

// Sums squared differences of position and rotation and compares them with the squared tolerance.
// A shift of 0.00002 alone gives 4e-10, above the limit of 1e-10, and counts as a move.
bool SamePose(const btTransform& a, const btTransform& b) {
    btScalar difference = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance2(b.getBasis()[row]);
    return difference < kPoseTolerance * kPoseTolerance;
}

BodyProxy* BodyAbove(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body ? &body->Proxy() : nullptr;
}

}  // namespace

// The user pointer of a rigid body is a BodyProxy and that of scenery a ColliderProxy, so the kind
// must be known before the cast. Scenery has a single collider and ignores the serial; for a body
// the result is null once the collider has left it.
const ColliderProxy* ColliderAt(const btCollisionObject& object, int serial) {
    if (!btRigidBody::upcast(&object)) return static_cast<const ColliderProxy*>(object.getUserPointer());
    const auto& colliders = static_cast<const BodyProxy*>(object.getUserPointer())->colliders;
    const auto found = std::ranges::find(colliders, std::uint32_t(serial), &ColliderProxy::serial);
    return found == colliders.end() ? nullptr : *found;
}

btPersistentManifold* PatientDispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    constexpr btScalar kSmallestBreakingGap = 0.002;  // metres
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    // Only ever raises the gap: 0.0005 becomes 0.002, while 0.02 stays.
    manifold->setContactBreakingThreshold(std::max(kSmallestBreakingGap, manifold->getContactBreakingThreshold()));
    return manifold;
}

PhysicsWorld::PhysicsWorld() {
    // Bullet's hooks are process-wide, but these hold no state.
    gContactAddedCallback = FinishContact;
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;

    layerMatrix.fill(kAllLayers);
    // Bullet now refreshes the boxes of active objects only, so whoever moves a sleeping one must
    // update its box, as PlaceAsScenery does.
    simulation.setForceUpdateAllAabbs(false);
    btContactSolverInfo& settings = simulation.getSolverInfo();
    settings.m_numIterations = kSolverIterations;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_linearSlop = kRestingOverlap;
    settings.m_erp2 = kOverlapMendedPerStep;
    settings.m_splitImpulsePenetrationThreshold = 0;  // being pushed out of something gives no speed
}

// Serials start at 1, leaving 0 for a collider that is in no world. With both flags set, the first
// Update builds the shape and looks for the body; nothing is placed before that.
void PhysicsWorld::Add(ColliderProxy& collider) {
    collider.world = this;
    collider.serial = ++lastSerial;
    collider.needsShape = collider.needsParent = true;
    Touch(collider);
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    Detach(collider);
    RemoveFromTrees(collider);
    // A pending collider still has a pointer in the queue, which the next Flush would follow.
    if (std::exchange(collider.pending, false)) std::erase(touched, &collider);
    collider.world = nullptr;
    collider.serial = 0;
}

void PhysicsWorld::Touch(ColliderProxy& collider) {
    // The flag keeps a collider from being queued twice, however often it is touched between
    // flushes.
    if (!std::exchange(collider.pending, true)) touched.push_back(&collider);
}

void PhysicsWorld::Flush() {
    // Update must not lead to a Touch, as growing the list would invalidate this loop.
    for (ColliderProxy* collider : touched) {
        collider->pending = false;
        Update(*collider);
    }
    touched.clear();
    tree.KeepBalanced();
    triggers.KeepBalanced();
}

void PhysicsWorld::Update(ColliderProxy& collider) {
    const SceneObject& object = collider.owner.Owner();
    const Vec3 scale = object.WorldScale();
    BodyProxy* body = std::exchange(collider.needsParent, false) ? BodyAbove(collider.owner) : collider.body;
    const bool rescaled = Distance(scale, collider.scale) > Length(scale) * kScaleTolerance;
    const bool reshape = std::exchange(collider.needsShape, false) || rescaled;
    // Must come before the new shape and trigger flag are stored: Bullet still points at the old
    // shape, and Detach goes by the old flag to tell whether the body has to be dismantled.
    if (reshape || body != collider.body) Detach(collider);
    if (reshape) {
        collider.scale = scale;
        collider.trigger = collider.owner.isTrigger;
        collider.geometry = shapes.Make(collider.owner, scale);
        if (collider.geometry.shape) collider.geometry.shape->setUserPointer(&collider);
    }
    if (!collider.geometry.shape || !IsFinite(object.Position())) {
        Detach(collider);
        // Detach has cleared the body, so it must be looked up afresh once the collider becomes
        // usable again.
        collider.needsParent = true;
        return RemoveFromTrees(collider);
    }

    // Terrain stands where its own data puts it, whatever the pose of its object.
    collider.pose = collider.geometry.offset;
    if (collider.owner.GetShape() != Collider::Shape::Terrain)
        collider.pose = ToBullet(object.Position(), object.Rotation()) * collider.pose;
    PlaceInTrees(collider);
    if (body) {
        PlaceInBody(collider, *body);
    } else if (!collider.trigger) {
        PlaceAsScenery(collider);
    }
}

void PhysicsWorld::PlaceInTrees(ColliderProxy& collider) {
    tree.Place(collider);
    if (collider.trigger) {
        triggers.Place(collider);
    } else {
        triggers.Remove(collider);
    }
}

void PhysicsWorld::RemoveFromTrees(ColliderProxy& collider) {
    tree.Remove(collider);
    triggers.Remove(collider);
}

void PhysicsWorld::Detach(ColliderProxy& collider) {
    if (BodyProxy* body = std::exchange(collider.body, nullptr)) {
        // A trigger is only listed with its body and is no part of the compound shape, so its
        // leaving costs no rebuild.
        if (!collider.trigger) body->Dismantle();
        std::erase(body->colliders, &collider);
    }
    if (collider.fixed) {
        // Has to precede the removal, which takes away the broad-phase box that WakeAround reads.
        WakeAround(*collider.fixed);
        simulation.removeCollisionObject(collider.fixed.get());
        collider.fixed.reset();
    }
}

void PhysicsWorld::PlaceInBody(ColliderProxy& collider, BodyProxy& body) {
    const btTransform pose = PoseFrom(body.owner.Owner(), collider.owner.Owner()) * collider.geometry.offset;
    const bool joins = !collider.body;
    // The pose is relative to the body, so a collider that merely travelled with its body ends
    // here.
    if (!joins && SamePose(pose, collider.poseInBody)) return;
    collider.poseInBody = pose;
    if (joins) {
        collider.body = &body;
        body.colliders.push_back(&collider);
        if (collider.trigger) return;
        body.Dismantle();
        // With its faces known, a box or hull meets a triangle at all its corners at once instead of one a step.
        if (collider.Shape().isPolyhedral())
            static_cast<btPolyhedralConvexShape&>(*collider.geometry.shape).initializePolyhedralFeatures();
    } else if (!collider.trigger) {
        body.MoveCollider(collider);
    }
}

void PhysicsWorld::PlaceAsScenery(ColliderProxy& collider) {
    if (collider.fixed) {
        // Wakes what rested at the old place; the call at the end wakes what is at the new one,
        // and relies on the box having been updated in between.
        WakeAround(*collider.fixed);
        collider.fixed->setWorldTransform(collider.pose);
        simulation.updateSingleAabb(collider.fixed.get());
    } else {
        collider.fixed = std::make_unique<btCollisionObject>();
        collider.fixed->setUserPointer(&collider);
        collider.fixed->setCollisionShape(collider.geometry.shape.get());
        collider.fixed->setWorldTransform(collider.pose);
        // Counted as asleep, scenery is passed over when Bullet refreshes boxes each step.
        collider.fixed->setActivationState(ISLAND_SLEEPING);
        simulation.addCollisionObject(collider.fixed.get(), kStillGroup, kMovingGroup);
    }
    WakeAround(*collider.fixed);
}

bool PhysicsWorld::Meet(const ColliderProxy& a, const ColliderProxy& b) const {
    // Reads only the row and the ignore list of `a`, so a ban must be stored on both sides for the
    // order of arguments not to matter.
    return MaskHas(layerMatrix[a.Layer()], b.Layer()) && std::ranges::find(a.ignored, b.owner.Id()) == a.ignored.end();
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy& place = *object.getBroadphaseHandle();
    for (BodyProxy* body : bodies) {
        // A body outside the simulation has no broad-phase box to read, so this test comes first.
        if (!body->simulated || body->bullet.isActive()) continue;
        const btBroadphaseProxy& other = *body->bullet.getBroadphaseHandle();
        if (TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, other.m_aabbMin, other.m_aabbMax))
            body->bullet.activate();
    }
}

void PhysicsWorld::ReleaseJointsOf(const BodyProxy& body) {
    for (JointProxy* joint : joints)
        if (joint->body == &body || joint->connected == &body) joint->Release();
}

void PhysicsWorld::Step(Vec3 gravity, float bounceThreshold, float seconds) {
    Flush();
    for (BodyProxy* body : bodies) body->BeforeSimulation(ToBullet(gravity), seconds);
    for (JointProxy* joint : joints) joint->BeforeSimulation(seconds);
    simulation.getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold;
    KeepMaterialsCurrent();
    // With no substeps allowed, Bullet advances exactly once by `seconds` instead of keeping a
    // clock of its own.
    simulation.stepSimulation(seconds, 0);
    // Joints go before bodies because they may still correct where a body ended up. Each later
    // loop likewise starts only when the one before has run for the whole list.
    for (JointProxy* joint : joints) joint->AfterSimulation();
    for (BodyProxy* body : bodies) body->AfterSimulation();
    for (BodyProxy* body : bodies) body->Show(1);
    for (BodyProxy* body : bodies) body->ShowAgainIfDragged();
    reports.Report(*this);
}

// Bullet mixes two materials only as it makes a contact point, and the points of a lasting touch outlive the moment: a
// body that changes its material while touching, as the player's feet grip when she stands and let go as she walks,
// would go on with the old feel, held fast to the hedge she let go against.
void PhysicsWorld::KeepMaterialsCurrent() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            const ColliderProxy* a = ColliderAt(*manifold.getBody0(), point.m_index0);
            const ColliderProxy* b = ColliderAt(*manifold.getBody1(), point.m_index1);
            // A collider that has since left its body is not found, and the point keeps its last
            // mix.
            if (a && b) MixMaterials(point, *a, *b);
        }
    }
}

void PhysicsWorld::Interpolate(float blend) {
    for (BodyProxy* body : bodies) body->NoticeTeleport();
    // A blend of 1 is the pose of the latest step, which bodies that don't interpolate always
    // show.
    for (BodyProxy* body : bodies) body->Show(body->owner.interpolate ? blend : 1);
    for (BodyProxy* body : bodies) body->ShowAgainIfDragged();
}

}  // namespace mirelo
