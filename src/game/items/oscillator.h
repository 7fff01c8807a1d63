#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Rigidbody;

/// Keeps an object moving for show: it bobs, turns, wobbles and now and then shakes.
class Oscillator : public Component {
public:
    void Shake();
    /// Wobbles with the shake's size and speed for a while.
    Routine TempShake(float duration);

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;

    float m_Amplitude = 1;  ///< half the bob's travel; 0 for no bob
    float m_Period = 1;     ///< seconds
    Vec3 m_Direction{0, 1, 0};
    Vec3 rotateDegreesPerSecond{0};
    Vec3 posOffset{0};
    bool physics = false;  ///< moves the rigid body, in physics steps
    bool resetOnDisable = true;
    bool random = false;  ///< varies period and phase
    float randRange = 0.1f;

    bool wobble = false;
    bool wobbleRandomOffset = false;
    Vec3 WobbleAmount{10};  ///< degrees
    Vec3 WobbleSpeed{1};

    bool autoShake = false;
    float shakeCooldown = 2;   ///< seconds
    float shakeLength = 0.5f;  ///< seconds
    bool shaking = false;
    bool forceShake = false;  ///< at full size, for as long as it is set
    Vec3 ShakeAmount{10};     ///< degrees
    Vec3 ShakeSpeed{10};

    // Taken when created
    Vec3 m_StartPosition{0};
    Vec3 m_StartRotation{0};
    Vec3 startWorldPos{0};

private:
    Vec3 Bob() const;
    void Wobble();
    void ShakeStep();

    Ref<Rigidbody> rb;
    float offset = 0;
    float shakeTime = 0;
    float lastShake = 0;
    float wobbleOffset = 0;
    Vec3 wobbleAngle{0};
    Vec3 NoiseIndex{0};
};

}  // namespace mirelo
