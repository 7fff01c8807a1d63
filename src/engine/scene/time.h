#pragma once

#include <cstdint>

/// The running game's clocks, in seconds.
namespace mirelo::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// The game time that this frame covers; inside a physics step, the step.
float Delta();
/// The frame's length whatever the time scale.
inline float RealDelta() {
    return kFrameSeconds;
}
/// Game time since the start.
float Now();
/// Frames since the start, as seconds: it ignores the time scale.
float RealNow();
std::int64_t Frame();

/// A new scale reads back at once and changes `Delta` from the next frame.
float Scale();
void SetScale(float scale);

float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far game time has run past the last physics step, as a share of a step: for interpolation.
float PhysicsBlend();
/// Drops the game time physics has yet to cover, this frame's with it, so that the steps fall the same way from here
/// on however long what came before took.
void RestartPhysicsSteps();

/// The calendar time, in seconds since 1970.
std::int64_t WallClock();

}  // namespace mirelo::Time
