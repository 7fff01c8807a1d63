#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/runtime.h"

namespace mirelo {

class Collider;
class PhysicsWorld;
class Rigidbody;

/// Where a ray or a swept shape met a collider.
struct RaycastHit {
    Collider* collider = nullptr;  ///< Good for the current call only.
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  ///< How far the ray or shape travelled.
};

/// Which colliders a query sees. A bare mask converts to one.
struct QueryFilter {
    QueryFilter(LayerMask layers = kDefaultQueryLayers, bool withTriggers = false, const Rigidbody* except = nullptr)
        : mask(layers), triggers(withTriggers), ignoredBody(except) {}

    LayerMask mask;
    bool triggers;
    const Rigidbody* ignoredBody;
};

/// The physics world: its settings, and questions about what is where.
///
/// Queries see every collider where its object is now. Directions need not be unit length. A cast does not hit what
/// it starts inside.
class Physics : public Service {
public:
    static inline const Vec3 kEarthGravity{0.0f, -9.81f, 0.0f};
    /// As far as any cast goes, in metres.
    static constexpr float kAnyDistance = 2000.0f;

    Physics();
    ~Physics() override;

    Vec3 gravity = kEarthGravity;
    float bounceThreshold = 2.0f;  ///< Slower impacts, in metres per second, do not bounce.

    /// Makes `layer` meet exactly the layers of `others`, both ways round. At first every layer meets every other.
    void SetLayerCollisions(int layer, LayerMask others);
    /// The layers that `layer` meets.
    LayerMask LayerCollisions(int layer) const;
    /// Holds for contacts and triggers until lifted, also while either collider is disabled.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = kAnyDistance,
                                      QueryFilter filter = {});
    std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kAnyDistance,
                                         QueryFilter filter = {});
    std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction,
                                      float distance = kAnyDistance, QueryFilter filter = {});

    /// One hit for each collider, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kAnyDistance,
                                       QueryFilter filter = {});
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance = kAnyDistance,
                                          QueryFilter filter = {});

    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, QueryFilter filter = {});

    /// The surfaces of the solid colliders without a Rigidbody that reach into the box, as world-space triangles of
    /// three corners each, facing outwards. Round shapes come as prisms.
    std::vector<Vec3> SceneryTriangles(const Bounds& box, LayerMask mask);

    /// For the physics components only.
    PhysicsWorld& World() { return *world; }

private:
    std::unique_ptr<PhysicsWorld> world;
};

}  // namespace mirelo
