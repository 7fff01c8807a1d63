/*
 * Moves an object around the pose it had when created, through its transform each frame or, with
 * `physics` set, through its rigid body in physics steps. Bob and wobble are worked out from the
 * start pose, so they do not drift, while the steady turn adds to the current rotation. A shake
 * swings around the last wobble angle, so it comes after the wobble.
 */
#include "game/items/oscillator.h"

#include <cmath>

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"

namespace mirelo {
namespace {

constexpr float kPhaseRange = 100;

}  // namespace

void Oscillator::OnCreate() {
    startWorldPos = Owner().Position();
    m_StartPosition = Owner().LocalPosition();
    wobbleAngle = m_StartRotation = EulerAngles(Owner().LocalRotation());
    rb = Owner().Get<Rigidbody>();
    if (random) {
        m_Period -= Rng().Value() * randRange;
        m_Period += Rng().Value() * randRange;
        offset = Rng().Value() * randRange * kPhaseRange;
    }
    if (wobbleRandomOffset) wobbleOffset = Rng().Value() * kPhaseRange;
}

void Oscillator::OnDisable() {
    if (resetOnDisable) Owner().SetLocalPose(m_StartPosition, Euler(m_StartRotation));
}

Vec3 Oscillator::Bob() const {
    // The 1 keeps the bob on one side of its start: it runs from 0 to twice the amplitude along
    // the direction.
    return posOffset + m_Direction * m_Amplitude * (1 + std::sin((Time::Now() + offset) * 2 * kPi / m_Period));
}

void Oscillator::OnFrame() {
    if (physics) return;
    if (m_Amplitude > 0) Owner().SetLocalPosition(m_StartPosition + Bob());
    Owner().Rotate(Euler(rotateDegreesPerSecond * Time::Delta()));
    if (wobble) Wobble();
    if (shaking || forceShake) ShakeStep();
    if (autoShake && Time::Now() - lastShake > shakeCooldown) Shake();
}

void Oscillator::OnPhysicsStep() {
    if (!physics || !rb) return;
    if (m_Amplitude > 0) rb->MovePosition(startWorldPos + Owner().Rotation() * Bob());
    rb->MoveRotation(Owner().Rotation() * Euler(rotateDegreesPerSecond * Time::Delta()));
    if (wobble) Wobble();
}

void Oscillator::Wobble() {
    for (int axis = 0; axis < 3; ++axis) {
        const float noise = Noise(NoiseIndex[axis] + startWorldPos[axis] + wobbleOffset, 0);
        // Noise of 0.5 leaves the start angle; 0.8 with an amount of 10 adds 3 degrees.
        wobbleAngle[axis] = m_StartRotation[axis] + (noise - 0.5f) * WobbleAmount[axis];
    }
    Owner().SetLocalRotation(Euler(wobbleAngle));
    NoiseIndex += WobbleSpeed * Time::Delta();
}

void Oscillator::ShakeStep() {
    shakeTime += Time::Delta();
    // Rises and falls in straight lines: with a length of 0.5 it is 0.5 at 0.125 s, 1 at 0.25 s
    // and 0 at 0.5 s. The test keeps a length of 0 out of the division.
    const float swell = shakeLength > 0 ? Clamp01(1 - std::abs(2 * shakeTime / shakeLength - 1)) : 0;
    const Vec3 wave = glm::sin(NoiseIndex + startWorldPos * wobbleOffset + Time::Now() * ShakeSpeed);
    Owner().SetLocalRotation(Euler(wobbleAngle + ShakeAmount * (forceShake ? 1 : swell) * wave));
    if (shakeTime > shakeLength) shaking = false;
}

void Oscillator::Shake() {
    shakeTime = 0;
    shaking = true;
    lastShake = Time::Now();
}

Routine Oscillator::TempShake(float duration) {
    const bool wobbled = std::exchange(wobble, true);
    const Vec3 speed = std::exchange(WobbleSpeed, ShakeSpeed), amount = std::exchange(WobbleAmount, ShakeAmount);
    co_await Seconds(duration);
    // Puts back what was set before, including a wobble that was already on.
    wobble = wobbled;
    WobbleSpeed = speed;
    WobbleAmount = amount;
}

}  // namespace mirelo
