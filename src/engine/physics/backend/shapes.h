#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/backend/bullet.h"

namespace mirelo {

class Collider;
struct Mesh;

/// A collider's geometry at one scale.
struct ScaledShape {
    std::shared_ptr<const void> data;  ///< What `shape` reads from.
    std::unique_ptr<btCollisionShape> shape;
    btTransform offset = btTransform::getIdentity();  ///< From the object's position and rotation.
    btScalar innerRadius = 0;                         ///< A ball this big fits inside; 0 for surfaces.
};

/// Turns colliders into Bullet shapes, sharing the work for each mesh.
class ShapeFactory {
public:
    /// `shape` is null for a mesh or terrain collider that was given none.
    ScaledShape Make(const Collider& collider, Vec3 scale, bool forceConvex = false);

private:
    struct MeshTree;

    ScaledShape MakeSurface(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);

    std::map<const Mesh*, std::weak_ptr<MeshTree>> trees;
};

/// Whether a convex shape touches any other.
bool ShapesOverlap(const btConvexShape& convex, const btTransform& convexPose, const btCollisionShape& other,
                   const btTransform& otherPose);

btVector3 ClosestPointOn(const btConvexShape& shape, const btTransform& pose, const btVector3& point);

/// Appends the shape's triangles that may reach into the box, in world space and facing outwards.
void AppendTriangles(const btCollisionShape& shape, const btTransform& pose, const Bounds& box,
                     std::vector<Vec3>& corners);

}  // namespace mirelo
