/*
 * Keeps colliders in a tree of boxes and finds those near a box, overlapping a shape, or in the
 * way of a ray or moving shape. The tree first hands the leaves whose boxes fit to a Gatherer,
 * which puts them through the caller's test; overlaps and casts then try the exact shapes. Results
 * are ordered by serial, and casts order them by distance after that. The leaf pointer lives in
 * the collider, in the field the tree was made with, so one collider can stand in two trees.
 * Queries go by the boxes of the last Place, so it has to follow a change of pose or shape.
 */
#include "engine/physics/backend/collider_tree.h"

#include <algorithm>

namespace mirelo {
namespace {

/// Room around a moving collider's box, so that small moves leave the tree alone. Metres.
constexpr btScalar kSlack = 0.05;
/// The tree is rebuilt when it has had this share of its leaves inserted since it last was.
constexpr int kGrowthShareToBalance = 4;

struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(const ColliderTree::Accept& test) : accept(test) {}

    void Process(const btDbvtNode* leaf) override {
        auto* collider = static_cast<ColliderProxy*>(leaf->data);
        if (accept(*collider)) found.push_back(collider);
    }

    // Sorting by serial frees the result from the layout of the tree. The list is moved out, so
    // this can be called once.
    std::vector<ColliderProxy*> OldestFirst() {
        std::ranges::sort(found, {}, &ColliderProxy::serial);
        return std::move(found);
    }

    // Held by reference, so a gatherer must not outlive the query that made it.
    const ColliderTree::Accept& accept;
    std::vector<ColliderProxy*> found;
};

struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A fraction of zero means the shapes touch at the start. Returning the closest fraction
        // so far drops that hit without shortening the sweep, so another part of the same collider
        // can still be hit farther on.
        if (result.m_hitFraction <= 0 && atStart == AtStart::Pass) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    AtStart atStart = AtStart::Pass;
};

RaycastHit MakeHit(ColliderProxy& collider, const btVector3& point, const btVector3& normal, btScalar distance) {
    return {&collider.owner, FromBullet(point), Normalized(FromBullet(normal)), float(distance)};
}

// The library's ray test closes in on a convex shape by steps, and on a turned, stretched box it met lines that pass
// a hand's breadth beside it. A box is met exactly between the planes of its faces. A line that starts inside it meets
// nothing, as with any other shape.
std::optional<RaycastHit> RayIntoBox(ColliderProxy& collider, const btBoxShape& box, const btVector3& from,
                                     const btVector3& travel) {
    // In the box's own space its faces lie square to the axes, while shares of the travel stay the
    // same as in the world.
    const btTransform toBox = collider.pose.inverse();
    const btVector3 start = toBox * from, way = toBox.getBasis() * travel;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;  // shares of the travel
    int face = -1;                  // the axis of the face it enters by
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these two faces runs between them all the way or misses the box.
        // Dividing by zero would tell neither.
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return {};
            continue;
        }
        // With half 1, start -3 and way 4, the line enters at share 0.5 and leaves at 1.
        btScalar near = (-half[axis] - start[axis]) / way[axis], far = (half[axis] - start[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near, face = axis;
        leave = std::min(leave, far);
        if (enter > leave) return {};
    }
    // No face was crossed after the start, so the line begins in the box or on its surface.
    if (face < 0) return {};
    btVector3 normal(0, 0, 0);
    normal[face] = way[face] > 0 ? -1 : 1;
    return MakeHit(collider, from + travel * enter, collider.pose.getBasis() * normal, travel.length() * enter);
}

std::optional<RaycastHit> CastAgainst(ColliderProxy& collider, const btConvexShape* shape, const btTransform& start,
                                      const btVector3& travel, AtStart atStart) {
    if (!shape && collider.Shape().getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RayIntoBox(collider, static_cast<const btBoxShape&>(collider.Shape()), start.getOrigin(), travel);
    const btTransform end(start.getBasis(), start.getOrigin() + travel);
    btCollisionObject target;
    // Bullet's callbacks may turn a local normal into world space through this object, so it needs
    // the collider's pose.
    target.setWorldTransform(collider.pose);
    if (!shape) {
        btCollisionWorld::ClosestRayResultCallback ray(start.getOrigin(), end.getOrigin());
        btCollisionWorld::rayTestSingle(start, end, &target, &collider.Shape(), collider.pose, ray);
        if (!ray.hasHit()) return {};
        return MakeHit(collider, ray.m_hitPointWorld, ray.m_hitNormalWorld, travel.length() * ray.m_closestHitFraction);
    }
    SweepResult sweep(start.getOrigin(), end.getOrigin());
    sweep.atStart = atStart;
    btCollisionWorld::objectQuerySingle(shape, start, end, &target, &collider.Shape(), collider.pose, sweep, 0);
    if (!sweep.hasHit()) return {};
    return MakeHit(collider, sweep.m_hitPointWorld, sweep.m_hitNormalWorld,
                   travel.length() * sweep.m_closestHitFraction);
}

}  // namespace

btDbvtVolume BoxAround(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

void ColliderTree::Place(ColliderProxy& collider) {
    btDbvtVolume box = BoxAround(collider.Shape(), collider.pose);
    // A new leaf gets the bare box. Later moves within the leaf's box change nothing, and one that
    // leaves it gives the leaf a new box with the slack added.
    if (btDbvtNode* leaf = collider.*leafOf) {
        tree.update(leaf, box, kSlack);
    } else {
        collider.*leafOf = tree.insert(box, &collider);
        ++insertedSinceBalanced;
    }
}

void ColliderTree::KeepBalanced() {
    // With 100 leaves, 25 insertions are let pass and the 26th brings a rebuild.
    if (insertedSinceBalanced * kGrowthShareToBalance <= tree.m_leaves) return;
    // The leaves stay where they are in memory, so the colliders' own pointers to them hold.
    tree.optimizeTopDown();
    insertedSinceBalanced = 0;
}

void ColliderTree::Remove(ColliderProxy& collider) {
    // The field is cleared as the leaf goes, so removing twice does no harm and a later Place
    // inserts anew.
    if (collider.*leafOf) tree.remove(std::exchange(collider.*leafOf, nullptr));
}

std::vector<ColliderProxy*> ColliderTree::Near(const btDbvtVolume& box, const Accept& accept) const {
    Gatherer gatherer(accept);
    tree.collideTV(tree.m_root, box, gatherer);
    return gatherer.OldestFirst();
}

std::vector<ColliderProxy*> ColliderTree::Overlapping(const btConvexShape& shape, const btTransform& pose,
                                                      const Accept& accept) const {
    // The caller's test comes first, as it spares the costlier test of the shapes.
    return Near(BoxAround(shape, pose), [&](const ColliderProxy& collider) {
        return accept(collider) && ShapesOverlap(shape, pose, collider.Shape(), collider.pose);
    });
}

std::vector<RaycastHit> ColliderTree::Cast(const btConvexShape* shape, const btTransform& start,
                                           const btVector3& travel, const Accept& accept, AtStart atStart) const {
    // Put this way round, the condition also turns away a travel that is not a number.
    if (!(travel.length2() > 0)) return {};
    const btVector3 from = start.getOrigin();
    const btVector3 direction = travel.normalized();
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The tree's ray test multiplies by the inverse direction, so an axis without movement
        // gets a huge number in place of a division by zero.
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    // The box of the shape about its own origin, turned as at the start. The tree widens its nodes
    // by it, which lets a line stand for the whole sweep; for a ray it stays empty.
    btVector3 min(0, 0, 0), max(0, 0, 0);
    if (shape) shape->getAabb(btTransform(start.getBasis()), min, max);

    Gatherer gatherer(accept);
    btAlignedObjectArray<const btDbvtNode*> stack;
    tree.rayTestInternal(tree.m_root, from, from + travel, inverse, signs, travel.length(), min, max, stack, gatherer);

    std::vector<RaycastHit> hits;
    for (ColliderProxy* collider : gatherer.OldestFirst())
        if (const auto hit = CastAgainst(*collider, shape, start, travel, atStart)) hits.push_back(*hit);
    // Stable, so hits at the same distance stay oldest first.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace mirelo
