#pragma once

#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace mirelo {

class Rigidbody;
struct JointProxy;

/// A damped spring.
struct JointDrive {
    float spring = 0.0f;  ///< Newtons per metre, or newton metres per radian.
    float damper = 0.0f;
    float maximumForce = 1e9f;
};

/// Ties the Rigidbody of its object to another one, or to the world. The rest pose is the one they have at the first
/// physics step after the joint is enabled, reconnected or rescaled. Disable or destroy the joint to let go.
class Joint : public Component {
public:
    enum class Kind { Fixed, Hinge, Spring, Configurable };

    ~Joint() override;

    Ref<Rigidbody> connectedBody;  ///< None: the world.
    Vec3 anchor{0.0f};             ///< Local space.
    Vec3 connectedAnchor{0.0f};    ///< In the connected body's local space, or world space.
    /// Sets `connectedAnchor` to where `anchor` is in the rest pose.
    bool autoConfigureConnectedAnchor = true;
    /// The rest pose's rotation from the connected body, if not the one they start in.
    std::optional<Quat> restRotation;
    Vec3 axis{1.0f, 0.0f, 0.0f};   ///< Local space: the hinge's pin, a configurable joint's x.
    bool enableCollision = false;  ///< Whether the two bodies collide with each other.

    Kind GetKind() const { return kind; }
    /// What the joint exerted on its body in the last step to hold the anchors together, in newtons.
    Vec3 CurrentForce() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Joint(Kind jointKind);

    std::unique_ptr<JointProxy> proxy;

private:
    Kind kind;
};

class FixedJoint : public Joint {
public:
    FixedJoint() : Joint(Kind::Fixed) {}
};

/// Turns about `axis` only, however hard it is pushed. Angles are degrees from the rest pose.
class HingeJoint : public Joint {
public:
    HingeJoint() : Joint(Kind::Hinge) {}

    bool useMotor = false;
    float motorTargetVelocity = 0.0f;  ///< Degrees per second.
    float motorForce = 0.0f;           ///< Newton metres.

    bool useSpring = false;
    JointDrive spring;
    float springTargetAngle = 0.0f;

    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    /// From -180 to 180.
    float Angle() const;
};

/// Pulls the anchors together beyond `maxDistance` and pushes them apart within `minDistance`.
class SpringJoint : public Joint {
public:
    SpringJoint() : Joint(Kind::Spring) {}

    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
};

enum class JointMotion { Locked, Limited, Free };

/// A joint whose six freedoms are set one by one, along and about `axis` (x), `secondaryAxis` (y) and their normal.
class ConfigurableJoint : public Joint {
public:
    ConfigurableJoint() : Joint(Kind::Configurable) {}

    Vec3 secondaryAxis{0.0f, 1.0f, 0.0f};
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;
    float linearLimit = 0.0f;   ///< Metres either way.
    Vec3 angularLimits{45.0f};  ///< Degrees either way. Keep y under 90.

    /// Turns the body towards `targetRotation`, which is relative to the rest pose and about the joint's axes.
    JointDrive slerpDrive;
    Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace mirelo
