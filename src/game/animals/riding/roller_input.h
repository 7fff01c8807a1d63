#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Animator;
class char_controller;
class Mount;
class Rider;
class Rigidbody;
class RollerController;

/// Steers the rolling ride, with the player balancing on top. It is on only between `Mount` and `Dismount`.
class RollerInput : public Component {
public:
    static constexpr float kRollingMass = 100;
    /// For a while after a ride, so that it does not roll over whoever got off.
    static constexpr float kRestingMass = 10000;

    void Mount();
    void Dismount();
    void MoveTarget(Vec3 move);

    void OnFrame() override;

    Ref<SceneObject> moveTarget;  ///< the steering point
    float moveMultiplier = 1;
    Ref<SceneObject> camTarget;
    float animationSpeed = 1;
    float mountSpeed = 1;  ///< how quickly the rider stands up, per second

    Ref<RollerController> control;
    Vec3 m_Move;  ///< the last firm direction
    bool mounting = false;

private:
    void Refresh();
    void StandUp();
    void Balance();
    Routine DelayDismount();

    Ref<char_controller> player;
    Ref<Animator> playerAnimator;
    Ref<Rider> rider;
    Ref<mirelo::Mount> mont;
    Ref<Rigidbody> rb;
};

}  // namespace mirelo
