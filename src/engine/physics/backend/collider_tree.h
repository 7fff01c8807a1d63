#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/physics.h"

namespace mirelo {

/// What a swept shape makes of a collider that it touches from the start and moves into.
enum class AtStart { Pass, Hit };

/// Finds colliders by place, one by one, whatever bodies they are part of.
class ColliderTree {
public:
    using Accept = std::function<bool(const ColliderProxy&)>;

    /// `leafOf` names the collider's field that holds its leaf in this tree.
    explicit ColliderTree(btDbvtNode* ColliderProxy::*leafOf = &ColliderProxy::leaf) : leafOf(leafOf) {}

    /// Adds the collider, or follows it to its new pose.
    void Place(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    /// Rebuilds the tree once it has grown by a good share since the last time. Leaves inserted one by one, as a scene
    /// loads, make a deep and lopsided tree that every query pays for.
    void KeepBalanced();

    /// The colliders whose boxes may touch this one, oldest first.
    std::vector<ColliderProxy*> Near(const btDbvtVolume& box, const Accept& accept) const;
    std::vector<ColliderProxy*> Overlapping(const btConvexShape& shape, const btTransform& pose,
                                            const Accept& accept) const;
    /// Moves `shape`, or a point when it is null, from `start` by `travel`. One hit for each collider, nearest first.
    std::vector<RaycastHit> Cast(const btConvexShape* shape, const btTransform& start, const btVector3& travel,
                                 const Accept& accept, AtStart atStart = AtStart::Pass) const;

private:
    btDbvtNode* ColliderProxy::*leafOf;
    btDbvt tree;
    int insertedSinceBalanced = 0;
};

btDbvtVolume BoxAround(const btCollisionShape& shape, const btTransform& pose);

}  // namespace mirelo
