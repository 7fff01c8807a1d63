#pragma once

#include <optional>
#include <vector>

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/rigidbody.h"

namespace mirelo {

/// The physics world's side of a Rigidbody: keeps the component, its object and Bullet's body in step.
struct BodyProxy {
    struct Pose {
        bool operator==(const Pose&) const = default;
        Vec3 position;
        Quat rotation;
    };

    explicit BodyProxy(Rigidbody& rigidbody);

    void Enter(PhysicsWorld& newWorld);
    void Leave();
    /// Takes the body out of the simulation until its colliders have been put together again.
    void Dismantle();
    /// Follows a collider that moved within the body. The centre of mass stays.
    void MoveCollider(const ColliderProxy& collider);

    /// Follows the object if game code has moved it.
    void NoticeTeleport();
    void BeforeSimulation(const btVector3& gravity, float seconds);
    void AfterSimulation();
    /// Puts the object that far from the pose before the last step to the one after it.
    void Show(float blend);
    /// Puts the object back where `Show` left it, if a moving parent has dragged it along since.
    void ShowAgainIfDragged();

    /// The change of spin that an angular impulse causes, in world space.
    Vec3 SpinFrom(Vec3 angularImpulse);

    Rigidbody& owner;
    PhysicsWorld* world = nullptr;  ///< Set while the component is enabled.
    std::vector<ColliderProxy*> colliders;
    btCompoundShape compound{false};
    btRigidBody bullet;
    bool simulated = false;  ///< `bullet` is in the simulation.
    bool kinematic = false;
    btVector3 centerOfMass{0, 0, 0};  ///< From the object's position, along its axes.

    // What game code asked for since the last step.
    Vec3 acceleration, velocityChange, angularAcceleration, spinChange;
    std::optional<Vec3> nextPosition;
    std::optional<Quat> nextRotation;

    btVector3 velocityBeforeStep{0, 0, 0};

private:
    void Assemble();
    void UpdateMass();
    void PushPose(float seconds);
    void PushMotion(const btVector3& gravity, float seconds);
    void StopAtScenery();
    btTransform BulletPose(const Pose& pose) const;
    btTransform FromCenterOfMass(const ColliderProxy& collider) const;
    Pose ObjectPose() const;

    Pose previous, current;
    Pose wanted;  ///< What `Show` last asked of the object,
    Pose shown;   ///< and what the object then read back.
    bool poseChanged = false;
    btTransform poseBeforeStep;
    float appliedMass = 0;
    std::optional<Vec3> appliedCenter;
    Vec3 reportedVelocity, reportedSpin;
};

}  // namespace mirelo
