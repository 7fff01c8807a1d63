#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace mirelo {

class Rigidbody;
struct ColliderProxy;
struct Mesh;
struct TerrainData;

/// How the values of two touching materials become one. Where the two disagree, the later mode wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// The feel of a surface.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

/// A shape in the physics world. It follows its object's pose, scale and layer, and is part of the nearest Rigidbody
/// on or above its object; with none it is fixed scenery.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Mesh, Terrain };

    ~Collider() override;

    /// A trigger reports what is inside it and stops nothing.
    bool isTrigger = false;
    PhysicsMaterial material;
    Vec3 center{0.0f};  ///< Local space.

    /// Call after changing the shape's fields or `isTrigger` on a collider that is already in play.
    void Refresh();

    Shape GetShape() const { return shape; }
    Rigidbody* AttachedRigidbody() const;
    /// The world-space box around the shape. Works on disabled colliders too, as does ClosestPoint.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to `point`: `point` itself when inside. Meshes count as their convex hull.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

    /// For the physics world only.
    ColliderProxy& Proxy() const { return *proxy; }

protected:
    explicit Collider(Shape kind);

private:
    Shape shape;
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}
    Vec3 size{1.0f};
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}
    float radius = 0.5f;
    float height = 2.0f;  ///< From tip to tip.
    int direction = 1;    ///< The long axis: 0 is x, 1 is y, 2 is z.
};

/// The triangles of a mesh. On a Rigidbody that is not kinematic only convex ones collide with the scenery's meshes.
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Shape::Mesh) {}
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;  ///< Use the convex hull. Triggers always do.
};

/// The ground's height field. It lies where its data says, wherever the object is.
class TerrainCollider : public Collider {
public:
    TerrainCollider() : Collider(Shape::Terrain) {}
    std::shared_ptr<const TerrainData> terrain;
};

}  // namespace mirelo
