#pragma once

#include <array>
#include <vector>

#include "engine/physics/backend/collider_tree.h"
#include "engine/physics/backend/contact_reports.h"
#include "engine/physics/backend/joint_proxy.h"

namespace mirelo {

/// Broad-phase groups: scenery and kinematic bodies are still, and only meet what moves.
constexpr int kMovingGroup = 1;
constexpr int kStillGroup = 2;

/// The collider of one side of a contact, by the serial that the contact hook leaves in the point.
const ColliderProxy* ColliderAt(const btCollisionObject& object, int serial);

/// Keeps the contacts of small things from being dropped at the slightest gap.
class PatientDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
};

/// Everything behind the Physics service. Solid colliders stand in Bullet's simulation, each body as one compound
/// shape; all colliders, triggers too, stand singly in a tree that answers queries and finds overlaps.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    /// Notes that the collider moved or changed. Cheap, and safe at any moment.
    void Touch(ColliderProxy& collider);
    /// Brings every touched collider up to date.
    void Flush();

    /// Whether their layers, and any wish to ignore each other, let the two meet.
    bool Meet(const ColliderProxy& a, const ColliderProxy& b) const;
    void WakeAround(const btCollisionObject& object);
    void ReleaseJointsOf(const BodyProxy& body);

    void Step(Vec3 gravity, float bounceThreshold, float seconds);
    /// Poses the interpolated bodies between the last two steps.
    void Interpolate(float blend);

    btDefaultCollisionConfiguration configuration;
    PatientDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
    btRigidBody anchorBody{0, nullptr, nullptr};  ///< What a joint to the world holds on to.

    ShapeFactory shapes;
    ColliderTree tree;
    /// The triggers alone, which are all that a solid collider can overlap.
    ColliderTree triggers{&ColliderProxy::triggerLeaf};
    std::vector<BodyProxy*> bodies;
    std::vector<JointProxy*> joints;
    std::array<LayerMask, kLayerCount> layerMatrix;

private:
    void Update(ColliderProxy& collider);
    void PlaceInTrees(ColliderProxy& collider);
    void RemoveFromTrees(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    void PlaceInBody(ColliderProxy& collider, BodyProxy& body);
    void PlaceAsScenery(ColliderProxy& collider);
    /// Brings what touches up to date with the materials of its colliders.
    void KeepMaterialsCurrent();

    std::vector<ColliderProxy*> touched;
    std::uint32_t lastSerial = 0;
    ContactReports reports;
};

}  // namespace mirelo
