/*
 * Runs the physics world in the engine's phases and answers questions about what is where. Casts,
 * overlaps and SceneryTriangles flush the world before searching its collider tree, so that
 * pending changes count. Casts and overlaps turn their filter into a predicate for the tree, and
 * the single-hit casts take the front of a full result list.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/backend/physics_world.h"

namespace mirelo {
namespace {

constexpr int kAfterEverythingElse = 1000;

// The predicate refers to the filter instead of copying it, so it must not outlive the query that
// made it. With no ignored body the pointer is null, which equals no body's address, so the last
// test then rules nothing out.
ColliderTree::Accept Accepting(const QueryFilter& filter) {
    return [&filter](const ColliderProxy& collider) {
        return MaskHas(filter.mask, collider.Layer()) && (filter.triggers || !collider.trigger) &&
               !(collider.body && &collider.body->owner == filter.ignoredBody);
    };
}

std::vector<RaycastHit> Cast(PhysicsWorld& world, const btConvexShape* shape, const btTransform& start, Vec3 direction,
                             float distance, const QueryFilter& filter) {
    world.Flush();
    // Normalizing first makes the length depend on `distance` alone: 5000 is cut to 2000 metres,
    // and a negative distance becomes 0.
    const Vec3 travel = Normalized(direction) * Clamp(distance, 0, Physics::kAnyDistance);
    return world.tree.Cast(shape, start, ToBullet(travel), Accepting(filter));
}

std::vector<Collider*> Overlap(PhysicsWorld& world, const btConvexShape& shape, const btTransform& pose,
                               const QueryFilter& filter) {
    world.Flush();
    std::vector<Collider*> found;
    for (ColliderProxy* collider : world.tree.Overlapping(shape, pose, Accepting(filter)))
        found.push_back(&collider->owner);
    return found;
}

// Relies on the hits being sorted nearest first.
std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

btBoxShape SharpBox(Vec3 halfExtents) {
    btBoxShape box(ToBullet(halfExtents));
    // Bullet's default margin would round the corners in convex tests.
    box.setMargin(0);
    return box;
}

}  // namespace

Physics::Physics() : world(std::make_unique<PhysicsWorld>()) {
    // Physics hooks see bodies where the last step left them, not where they were drawn.
    RunEvery(
        Phase::Interface, [this] { world->Interpolate(1); }, kAfterEverythingElse);
    // Gravity and threshold are read from the fields at each step, so a change to them counts from
    // the next one.
    RunEvery(Phase::Physics, [this] { world->Step(gravity, bounceThreshold, Time::PhysicsStep()); });
    RunEvery(Phase::Interpolation, [this] { world->Interpolate(Time::PhysicsBlend()); });
}

Physics::~Physics() = default;

void Physics::SetLayerCollisions(int layer, LayerMask others) {
    // Keeps the matrix symmetric by mirroring `others` into one bit of each row. For layer 3 and a
    // mask of only layer 5, row 5 gains bit 3, the other rows lose it, and row 3 becomes bit 5
    // alone.
    for (int other = 0; other < kLayerCount; ++other) {
        LayerMask& row = world->layerMatrix[other];
        row = MaskHas(others, other) ? row | LayerBit(layer) : row & ~LayerBit(layer);
    }
    world->layerMatrix[layer] = others;
}

LayerMask Physics::LayerCollisions(int layer) const {
    return world->layerMatrix[layer];
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        ColliderProxy& proxy = own->Proxy();
        // Removing the id before adding it keeps entries unique, and ids of destroyed colliders
        // are swept out along the way.
        std::erase_if(proxy.ignored, [id = other->Id()](ObjectId known) { return known == id || !known.Alive(); });
        if (ignore) proxy.ignored.push_back(other->Id());
        // Bullet does not simulate a sleeping body, so one resting on a collider that is now
        // ignored would stay hanging there if it were not woken.
        if (proxy.body) proxy.body->bullet.activate();
    }
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    return First(RaycastAll(origin, direction, distance, filter));
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // The unnormalized difference will do as a direction, since Cast normalizes it. Points further
    // apart than kAnyDistance are tested only up to that length.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                              QueryFilter filter) {
    return First(SphereCastAll(origin, radius, direction, distance, filter));
}

std::optional<RaycastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                                           QueryFilter filter) {
    const btBoxShape box = SharpBox(halfExtents);
    return First(Cast(*world, &box, ToBullet(center, rotation), direction, distance, filter));
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    // A null shape stands for a ray.
    return Cast(*world, nullptr, ToBullet(origin, {}), direction, distance, filter);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                               QueryFilter filter) {
    const btSphereShape ball(radius);
    return Cast(*world, &ball, ToBullet(origin, {}), direction, distance, filter);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlap(*world, btSphereShape(radius), ToBullet(center, {}), filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, QueryFilter filter) {
    return Overlap(*world, SharpBox(halfExtents), ToBullet(center, rotation), filter);
}

std::vector<Vec3> Physics::SceneryTriangles(const Bounds& box, LayerMask mask) {
    world->Flush();
    const auto isScenery = [mask](const ColliderProxy& collider) {
        return collider.fixed && MaskHas(mask, collider.Layer());
    };
    std::vector<Vec3> corners;
    // The tree picks colliders by their boxes, so AppendTriangles still has to narrow each one
    // down to the triangles near the box.
    for (ColliderProxy* collider :
         world->tree.Near(btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)), isScenery))
        AppendTriangles(collider->Shape(), collider->pose, box, corners);
    return corners;
}

}  // namespace mirelo
