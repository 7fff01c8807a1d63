/*
 * Builds Bullet shapes from colliders at a given scale, and answers whether shapes overlap, where
 * their closest point lies and which triangles they consist of. The kind of collider picks a
 * builder, which returns the shape with the offset that places it in its object and whatever data
 * Bullet reads without owning. Mesh surfaces of different scale share one triangle tree per mesh.
 * Queries on concave shapes visit the triangles near a box, while convex ones go to Bullet's
 * distance solver or a hull computer. That solver measures between cores without margins, so the
 * margins are added back afterwards.
 */
#include "engine/physics/backend/shapes.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/assets/mesh.h"
#include "engine/assets/terrain_data.h"
#include "engine/physics/collider.h"

namespace mirelo {
namespace {

// The floor for sizes, so that a flat or zero-scaled collider still has some volume.
constexpr float kSmallestExtent = 1e-4f;  // metres
// Bullet's own 4 cm margin would swallow a kitchen ingredient, so margins follow the shape's size.
constexpr btScalar kMarginShare = 0.05;
constexpr btScalar kLargestMargin = 0.005;  // metres
constexpr int kPrismSides = 8;
/// A triangle whose box lies this much farther from a sphere than its radius cannot touch it, whatever the rounding of
/// the exact test. Metres.
constexpr btScalar kSphereClearance = 1e-3;

// An inner radius of 0.04 gives a margin of 0.002; from 0.1 upwards it stays at 0.005.
btScalar MarginFor(btScalar innerRadius) {
    return std::min(kLargestMargin, innerRadius * kMarginShare);
}

ScaledShape MakeBox(const BoxCollider& box, Vec3 scale) {
    // A mirrored scale must not give negative extents: size 2 at scale -0.5 has a half extent of
    // 0.5.
    const btVector3 half = ToBullet(glm::max(glm::abs(box.size * scale) * 0.5f, kSmallestExtent));
    ScaledShape made;
    made.innerRadius = half[half.minAxis()];
    made.shape = std::make_unique<btBoxShape>(half);
    // A Bullet box takes its margin out of its core, so the outer size stays the same.
    made.shape->setMargin(MarginFor(made.innerRadius));
    return made;
}

ScaledShape MakeSphere(const SphereCollider& sphere, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    ScaledShape made;
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
    // gives 1.5. No margin is set below, because Bullet treats the whole radius as margin.
    made.innerRadius = std::max(kSmallestExtent, sphere.radius * std::max({size.x, size.y, size.z}));
    made.shape = std::make_unique<btSphereShape>(made.innerRadius);
    return made;
}

ScaledShape MakeCapsule(const CapsuleCollider& capsule, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    const int axis = capsule.direction;
    const float radius =
        std::max(kSmallestExtent, capsule.radius * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]));
    ScaledShape made;
    made.innerRadius = radius;
    // The height includes both caps, while Bullet wants the length between their centres: height 2
    // and radius 0.5 give 1. A capsule shorter than its own width becomes a sphere.
    made.shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, capsule.height * size[axis] - 2 * radius));
    // Bullet's capsule stands along y, so the offset turns it for the other two axes.
    if (axis != 1) made.offset.setRotation(ToBullet(FromToRotation(kUp, axis == 0 ? kRight : kForward)));
    return made;
}

ScaledShape MakeHull(const Mesh& mesh, Vec3 scale) {
    btConvexHullComputer hull;
    // Reads the first position, so the mesh must have one. The two zeros ask for no shrinking.
    hull.compute(&mesh.positions[0].x, sizeof(Vec3), int(mesh.positions.size()), 0, 0);
    Bounds bounds;
    for (int i = 0; i < hull.vertices.size(); ++i) bounds.Include(FromBullet(hull.vertices[i]) * scale);

    ScaledShape made;
    // The points are stored around the middle of their scaled bounds, and the offset moves the
    // shape back to where the mesh has it.
    made.offset.setOrigin(ToBullet(bounds.Center()));
    auto shape = std::make_unique<btConvexHullShape>();
    // The `false` puts off computing the local box, which is then done once when all points and
    // the margin are set.
    for (int i = 0; i < hull.vertices.size(); ++i)
        shape->addPoint(hull.vertices[i] * ToBullet(scale) - made.offset.getOrigin(), false);
    const Vec3 size = bounds.Size();
    // A hull may be much thinner than its bounds, so a third of the narrowest side stands for the
    // inner radius: 0.3 gives 0.1. The margin derived from it lies outside the points, unlike a
    // box's.
    made.innerRadius = std::max(kSmallestExtent, std::min({size.x, size.y, size.z}) / 3);
    shape->setMargin(MarginFor(made.innerRadius));
    shape->recalcLocalAabb();
    made.shape = std::move(shape);
    return made;
}

ScaledShape MakeHeightField(const std::shared_ptr<const TerrainData>& terrain) {
    // Needs at least one height. The range must cover them all, as Bullet takes the field's box
    // from it.
    const auto [lowest, highest] = std::ranges::minmax(terrain->heights);
    const Vec2i samples = terrain->resolution;
    ScaledShape made;
    // Bullet keeps a bare pointer to the heights, so the shape has to hold on to the terrain.
    made.data = terrain;
    made.shape = std::make_unique<btHeightfieldTerrainShape>(samples.x, samples.y, terrain->heights.data(), lowest,
                                                             highest, 1, false);
    // A row of n samples spans n - 1 cells: 129 samples over 256 metres are 2 metres apart. Both
    // resolutions must therefore be above 1.
    made.shape->setLocalScaling({terrain->size.x / (samples.x - 1.0), 1, terrain->size.z / (samples.y - 1.0)});
    const Vec3 middle = terrain->origin + terrain->size * 0.5f;
    // Bullet centres the field on the middle of its height range. With heights from 10 to 30 the
    // offset is 20, which brings each sample back to its own height.
    made.offset.setOrigin({middle.x, (btScalar(lowest) + highest) / 2, middle.z});
    return made;
}

/// Calls `visit` with the corners, in the shape's own space, of each triangle near a box given in another space.
template <class Visit>
void ForTrianglesNear(const btCollisionShape& concave, const btVector3& min, const btVector3& max,
                      const btTransform& boxToShape, Visit visit) {
    struct Visitor : btTriangleCallback {
        explicit Visitor(Visit& call) : visit(call) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } visitor(visit);
    btVector3 localMin, localMax;
    // The result is an upright box around the turned one, so it can be larger and let through
    // triangles that lie clear of the original.
    btTransformAabb(min, max, 0, boxToShape, localMin, localMax);
    static_cast<const btConcaveShape&>(concave).processAllTriangles(&visitor, localMin, localMax);
}

bool ConvexShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB) {
    // The distance is between the shapes' cores, inside their margins.
    btGjkEpaSolver2::sResults result;
    // False means either that the cores overlap or that the search failed, and only the status
    // tells them apart; a failure counts as no overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, result))
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    // Two margins of 0.005 make cores 0.008 apart overlap.
    return result.distance <= a.getMargin() + b.getMargin();
}

/// Whether the triangle's box stays beyond `reach` of the point. Cheap, where the exact test costs a search.
bool BoxBeyond(const btVector3* corners, const btVector3& point, btScalar reach) {
    btVector3 low = corners[0], high = corners[0];
    for (int i = 1; i < 3; ++i) low.setMin(corners[i]), high.setMax(corners[i]);
    // Clamping the point into the box gives the box's nearest point. For a box from 0 to 1 on each
    // axis and a point at (3, 0, 0) that is (1, 0, 0), 2 away, which is beyond a reach of 1.5.
    btVector3 nearest = point;
    nearest.setMax(low);
    nearest.setMin(high);
    return nearest.distance2(point) > reach * reach;
}

/// Points whose hull stands in for the shape: its own corners, or a prism around a round one.
btAlignedObjectArray<btVector3> OutlinePoints(const btCollisionShape& shape) {
    btAlignedObjectArray<btVector3> points;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points.expand());
        return points;
    }
    // A round shape is taken to be centred on its origin with its axis along y, as the spheres and
    // capsules made above are, so the upper corner of the box gives the radii.
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    for (int i = 0; i < kPrismSides; ++i) {
        const btScalar angle = SIMD_2_PI * i / kPrismSides;
        for (const btScalar y : {min.y(), max.y()})
            points.push_back({max.x() * btCos(angle), y, max.z() * btSin(angle)});
    }
    return points;
}

void AppendHullTriangles(const btCollisionShape& shape, const btTransform& pose, std::vector<Vec3>& corners) {
    const auto points = OutlinePoints(shape);
    btConvexHullComputer hull;
    hull.compute(points[0].m_floats, sizeof(btVector3), points.size(), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int pivot = first->getSourceVertex();
        // Cuts each face into a fan around its first corner: corners 0, 1, 2, 3 give 0-1-2 and
        // 0-2-3. The edge leading back to the pivot ends the loop, as it would only add a triangle
        // without area.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != pivot;
             edge = edge->getNextEdgeOfFace()) {
            for (const int vertex : {pivot, edge->getSourceVertex(), edge->getTargetVertex()})
                corners.push_back(FromBullet(pose * hull.vertices[vertex]));
        }
    }
}

}  // namespace

// Bullet's tree points into `triangles`, which points into the mesh's arrays. Members are
// destroyed in reverse order, so the tree goes first and the mesh last; keep them declared this
// way.
struct ShapeFactory::MeshTree {
    explicit MeshTree(std::shared_ptr<const Mesh> source) : mesh(std::move(source)) {
        btIndexedMesh view;
        view.m_numTriangles = int(mesh->indices.size() / 3);
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        view.m_numVertices = int(mesh->positions.size());
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
        view.m_vertexStride = sizeof(Vec3);
        view.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(view);
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    std::shared_ptr<const Mesh> mesh;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

ScaledShape ShapeFactory::MakeSurface(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    // The cache does not keep a tree alive; the shapes do, through their `data`. As a living tree
    // owns its mesh, no other mesh can take over its address meanwhile, and an expired entry is
    // simply built again.
    auto shared = trees[mesh.get()].lock();
    if (!shared) trees[mesh.get()] = shared = std::make_shared<MeshTree>(mesh);
    ScaledShape made;
    made.data = shared;
    // Replaces only the components too close to zero, since Bullet divides by the scale. (-2, 0,
    // 1) becomes (-2, 0.0001, 1), and the mirroring is kept.
    const Vec3 safeScale =
        glm::mix(scale, Vec3(kSmallestExtent), glm::lessThan(glm::abs(scale), Vec3(kSmallestExtent)));
    made.shape = std::make_unique<btScaledBvhTriangleMeshShape>(shared->tree.get(), ToBullet(safeScale));
    return made;
}

ScaledShape ShapeFactory::Make(const Collider& collider, Vec3 scale, bool forceConvex) {
    ScaledShape made;
    switch (collider.GetShape()) {
        case Collider::Shape::Box: made = MakeBox(static_cast<const BoxCollider&>(collider), scale); break;
        case Collider::Shape::Sphere: made = MakeSphere(static_cast<const SphereCollider&>(collider), scale); break;
        case Collider::Shape::Capsule: made = MakeCapsule(static_cast<const CapsuleCollider&>(collider), scale); break;
        case Collider::Shape::Mesh: {
            const auto& source = static_cast<const MeshCollider&>(collider);
            // Leaves the shape null, which PhysicsWorld::Update takes as a collider that stands
            // nowhere.
            if (!source.mesh || source.mesh->indices.empty()) break;
            const bool convex = forceConvex || source.convex || source.isTrigger;
            made = convex ? MakeHull(*source.mesh, scale) : MakeSurface(source.mesh, scale);
            break;
        }
        case Collider::Shape::Terrain:
            if (const auto& terrain = static_cast<const TerrainCollider&>(collider).terrain)
                made = MakeHeightField(terrain);
            break;
    }
    // Added to the origin rather than assigned, because hulls and terrain already have an offset
    // of their own.
    made.offset.getOrigin() += ToBullet(collider.center * scale);
    return made;
}

bool ShapesOverlap(const btConvexShape& convex, const btTransform& convexPose, const btCollisionShape& other,
                   const btTransform& otherPose) {
    // Two convex shapes are compared directly; otherwise the other shape must be concave, as its
    // triangles are then walked.
    if (other.isConvex())
        return ConvexShapesOverlap(convex, convexPose, static_cast<const btConvexShape&>(other), otherPose);

    btVector3 min, max;
    convex.getAabb(btTransform::getIdentity(), min, max);
    const btTransform convexInOther = otherPose.inverseTimes(convexPose);
    // Most triangles about a sphere, such as a trigger's on the ground, lie clear of it.
    const bool sphere = convex.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btScalar sphereReach = sphere ? convex.getMargin() + kSphereClearance : 0;
    bool touching = false;
    ForTrianglesNear(other, min, max, convexInOther, [&](const btVector3* corners) {
        // The walk cannot be stopped from here, so once a touch is found the remaining triangles
        // are just skipped.
        if (touching || (sphere && BoxBeyond(corners, convexInOther.getOrigin(), sphereReach))) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // A triangle gets no thickness of its own, so only the convex shape's margin counts.
        triangle.setMargin(0);
        touching = ConvexShapesOverlap(convex, convexPose, triangle, otherPose);
    });
    return touching;
}

btVector3 ClosestPointOn(const btConvexShape& shape, const btTransform& pose, const btVector3& point) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        const btVector3 local = pose.invXform(point);
        btVector3 clamped = local;
        clamped.setMin(half);
        clamped.setMax(-half);
        // Clamping changes nothing for a point inside, which is returned as given, free of
        // rounding from the trip through local space. With half extents of 1, local (3, 0.5, 0)
        // becomes (1, 0.5, 0).
        return clamped == local ? point : pose * clamped;
    }
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result;
    const btTransform dotPose(btQuaternion::getIdentity(), point);
    // No distance is found when the point lies within the core, and the point is then its own
    // answer; so it is within the margin.
    if (!btGjkEpaSolver2::Distance(&shape, pose, &dot, dotPose, {1, 0, 0}, result)) return point;
    if (result.distance <= shape.getMargin()) return point;
    // The witness lies on the core, so it moves towards the point by the margin: 0.005 of a
    // distance of 0.02 is a quarter of the way.
    return result.witnesses[0].lerp(point, shape.getMargin() / result.distance);
}

void AppendTriangles(const btCollisionShape& shape, const btTransform& pose, const Bounds& box,
                     std::vector<Vec3>& corners) {
    // The box limits only concave shapes; a convex one is added whole.
    if (shape.isConvex()) return AppendHullTriangles(shape, pose, corners);

    const bool ground = shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    const btVector3 scale = shape.getLocalScaling();
    // An odd number of negative scales turns the triangles inside out, while two cancel each
    // other.
    const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
    ForTrianglesNear(shape, ToBullet(box.min), ToBullet(box.max), pose.inverse(), [&](const btVector3* local) {
        // Terrain is judged triangle by triangle, so that every one faces up. A flip swaps the
        // last two corners, which reverses the winding.
        const bool flip = ground ? (local[1] - local[0]).cross(local[2] - local[0]).y() < 0 : mirrored;
        for (const int corner : {0, flip ? 2 : 1, flip ? 1 : 2}) corners.push_back(FromBullet(pose * local[corner]));
    });
}

}  // namespace mirelo
