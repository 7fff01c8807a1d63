#pragma once

#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace mirelo {

struct BodyProxy;

enum class ForceMode {
    Force,           ///< Newtons, over the next step.
    Acceleration,    ///< Over the next step, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< Whatever the mass.
};

/// Bits of Rigidbody::constraints, about world axes.
namespace freeze {
constexpr int kNone = 0;
constexpr int kPositionX = 1, kPositionY = 2, kPositionZ = 4, kPosition = 7;
constexpr int kRotationX = 8, kRotationY = 16, kRotationZ = 32, kRotation = 56;
constexpr int kAll = kPosition | kRotation;
}  // namespace freeze

/// Hands its object to the simulation. Every field may be changed at any time, and setting the object's position or
/// rotation moves the body there.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;          ///< Kilograms.
    float drag = 0.0f;          ///< Fraction of the velocity lost per second.
    float angularDrag = 0.05f;  ///< The same for spin.
    bool useGravity = true;
    /// Moved only by its object; it pushes others, and ignores forces and velocities.
    bool isKinematic = false;
    /// Smooths the object's pose between physics steps.
    bool interpolate = false;
    /// No body passes through scenery however fast it goes; this one does not pass through other bodies either.
    bool continuous = false;
    int constraints = freeze::kNone;
    float maxAngularVelocity = 7.0f;   ///< Radians per second.
    std::optional<Vec3> centerOfMass;  ///< Unscaled local space; by default the middle of the colliders.

    Vec3 velocity{0.0f};         ///< Metres per second.
    Vec3 angularVelocity{0.0f};  ///< Radians per second, world axes.

    /// Forces and torques take effect in the next step, in all four modes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);

    /// Goes there in the next step, without a jump in an interpolated body's motion.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    /// For the physics world only.
    BodyProxy& Proxy() const { return *proxy; }

private:
    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace mirelo
