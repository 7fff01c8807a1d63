/*
 * Links a collider component to the physics world through its proxy. Enabling and disabling add
 * and remove the proxy, while changes of pose, parent or shape set flags on it and touch it in the
 * world. The two geometry queries build a temporary convex shape from the object's present pose
 * and scale instead of using the proxy.
 */
#include "engine/physics/collider.h"

#include "engine/physics/backend/physics_world.h"

namespace mirelo {
namespace {

btTransform WorldPose(const Collider& collider, const ScaledShape& geometry) {
    if (collider.GetShape() == Collider::Shape::Terrain) return geometry.offset;
    return ToBullet(collider.Owner().Position(), collider.Owner().Rotation()) * geometry.offset;
}

ScaledShape ConvexGeometry(const Collider& collider) {
    return Use<Physics>().World().shapes.Make(collider, collider.Owner().WorldScale(), true);
}

}  // namespace

Collider::Collider(Shape kind) : shape(kind), proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    Owner().ReportMoves();
    Use<Physics>().World().Add(*proxy);
}

void Collider::OnDisable() {
    proxy->world->Remove(*proxy);
}

void Collider::OnMoved() {
    // Flags set by the callers stay on the proxy even when there is no world to tell.
    if (proxy->world) proxy->world->Touch(*proxy);
}

void Collider::OnParentChanged() {
    proxy->needsParent = true;
    OnMoved();
}

void Collider::Refresh() {
    proxy->needsShape = true;
    OnMoved();
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        auto* body = object->Get<Rigidbody>();
        // A Rigidbody that is in no world is passed over, and the search goes on upwards.
        if (body && body->Proxy().world) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const ScaledShape geometry = ConvexGeometry(*this);
    if (!geometry.shape) return {};
    const btDbvtVolume box = BoxAround(*geometry.shape, WorldPose(*this, geometry));
    return {FromBullet(box.Mins()), FromBullet(box.Maxs())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const ScaledShape geometry = ConvexGeometry(*this);
    // The cast below needs a convex shape, so for anything else the point comes back unchanged, as
    // if it were inside.
    if (!geometry.shape || !geometry.shape->isConvex()) return point;
    const auto& convex = static_cast<const btConvexShape&>(*geometry.shape);
    return FromBullet(ClosestPointOn(convex, WorldPose(*this, geometry), ToBullet(point)));
}

}  // namespace mirelo
