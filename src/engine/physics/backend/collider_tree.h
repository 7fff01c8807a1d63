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

    /// Adds the collider, or follows it to its new pose.
    void Place(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);

    /// The colliders whose boxes may touch this one, oldest first.
    std::vector<ColliderProxy*> Near(const btDbvtVolume& box, const Accept& accept) const;
    std::vector<ColliderProxy*> Overlapping(const btConvexShape& shape, const btTransform& pose,
                                            const Accept& accept) const;
    /// Moves `shape`, or a point when it is null, from `start` by `travel`. One hit for each collider, nearest first.
    std::vector<RaycastHit> Cast(const btConvexShape* shape, const btTransform& start, const btVector3& travel,
                                 const Accept& accept, AtStart atStart = AtStart::Pass) const;

private:
    btDbvt tree;
};

btDbvtVolume BoxAround(const btCollisionShape& shape, const btTransform& pose);

}  // namespace mirelo
