/*
 * Reads and changes the clock of the current Runtime; nothing is stored here, so a Runtime must
 * exist before any call.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/runtime.h"

namespace mirelo::Time {
namespace {

// Keeps the step above zero, because PhysicsBlend divides by it.
constexpr float kShortestStepSeconds = 0.001f;

Clock& GameClock() {
    return Runtime::Current().clock;
}

}  // namespace

float Delta() {
    return GameClock().inPhysicsStep ? GameClock().physicsStep : GameClock().delta;
}
float Now() {
    return static_cast<float>(GameClock().gameTime);
}
float RealNow() {
    return static_cast<float>(GameClock().realTime);
}
std::int64_t Frame() {
    return GameClock().frame;
}
float Scale() {
    return GameClock().scale;
}
void SetScale(float scale) {
    GameClock().scale = std::max(scale, 0.0f);
}
float PhysicsStep() {
    return GameClock().physicsStep;
}
void SetPhysicsStep(float seconds) {
    GameClock().physicsStep = std::max(seconds, kShortestStepSeconds);
}
float PhysicsBlend() {
    // With 0.005 s unsimulated and a step of 0.02 s this gives 0.25. A backlog longer than a step
    // is capped at 1.
    return std::min(static_cast<float>(GameClock().unsimulated) / PhysicsStep(), 1.0f);
}
void RestartPhysicsSteps() {
    GameClock().unsimulated = 0;
}
std::int64_t WallClock() {
    return Runtime::Current().options.wallClock();
}

}  // namespace mirelo::Time
