#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/backend/shapes.h"
#include "engine/physics/collider.h"

namespace mirelo {

class PhysicsWorld;
struct BodyProxy;

/// The physics world's side of a Collider.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : owner(collider) {}

    const btCollisionShape& Shape() const { return *geometry.shape; }
    int Layer() const { return owner.Owner().layer; }

    Collider& owner;
    PhysicsWorld* world = nullptr;  ///< Set while the collider is enabled.
    std::uint32_t serial = 0;       ///< New each time it is enabled; orders everything that needs an order.
    std::vector<ObjectId> ignored;

    bool pending = false;     ///< Waiting for the world to look at it again.
    bool needsShape = true;   ///< Its fields changed.
    bool needsParent = true;  ///< It may belong to another body now.

    ScaledShape geometry;
    Vec3 scale;
    bool trigger = false;
    btTransform pose;  ///< Of the shape, in the world.
    btDbvtNode* leaf = nullptr;
    btDbvtNode* triggerLeaf = nullptr;  ///< In the world's tree of triggers, while it is one.

    BodyProxy* body = nullptr;
    btTransform poseInBody;                    ///< Of the shape, from the body's object.
    std::unique_ptr<btCollisionObject> fixed;  ///< Stands in the simulation for a solid collider without a body.
};

}  // namespace mirelo
