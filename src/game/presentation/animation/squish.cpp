#include "game/presentation/animation/squish.h"

#include <cmath>

namespace mirelo {
namespace {

/// Half swings in one squish: in, overshooting out, and in a little again.
constexpr float kHalfSwings = 3;

}  // namespace

void Squish::OnCreate() {
    rest = Owner().LocalScale();
}

void Squish::OnDisable() {
    Owner().SetLocalScale(rest);
}

void Squish::Play() {
    StopAllRoutines();
    StartRoutine(Spring());
}

float Squish::SquashAt(float share) const {
    return depth * std::sin(kHalfSwings * kPi * share) * (1 - share);
}

Routine Squish::Spring() {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const float squash = SquashAt(elapsed / seconds);
        Owner().SetLocalScale(rest * Vec3(1 - squash, 1 + squash, 1 - squash));
        co_await NextFrame();
    }
    Owner().SetLocalScale(rest);
}

}  // namespace mirelo
