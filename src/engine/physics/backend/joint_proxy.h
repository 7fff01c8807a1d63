#pragma once

#include <memory>

#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/joint.h"

namespace mirelo {

/// The physics world's side of a Joint. Every kind is one six-axis constraint with some axes locked.
struct JointProxy {
    explicit JointProxy(Joint& joint) : owner(joint) {}

    void Enter(PhysicsWorld& newWorld);
    void Leave();
    /// Takes the constraint out of the simulation; it comes back when both bodies are there.
    void Release();
    void BeforeSimulation(float seconds);
    /// Puts a hinged body back on its pin, which the solver lets it leave under a push it cannot meet.
    void AfterSimulation();

    Joint& owner;
    PhysicsWorld* world = nullptr;  ///< Set while the component is enabled.
    BodyProxy* body = nullptr;
    BodyProxy* connected = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

private:
    bool Connect();
    void TakeRestPose();
    void SetMotion(int axis, JointMotion motion, btScalar low, btScalar high);
    void SetMotor(int axis, btScalar velocity, btScalar force);
    void Servo(int axis, btScalar error, const JointDrive& drive, float seconds);
    void DriveHinge(const HingeJoint& hinge, float seconds);
    void DriveConfigurable(const ConfigurableJoint& joint, float seconds);
    void PullSpring(const SpringJoint& spring, float seconds);

    bool hasRestPose = false;
    ObjectId restConnected;
    Vec3 restScale;
    btMatrix3x3 axes, connectedAxes;
    btScalar appliedGoal = 0;
};

}  // namespace mirelo
