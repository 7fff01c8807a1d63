#include "game/player/camera/above_ground.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/physics.h"

namespace mirelo {
namespace {

constexpr float kLookDownFromMetres = 50;  // over the lens, so that the ground under it is found from above
constexpr int kPitchRefinements = 3;       // the ground under the lens moves with the pitch; it settles quickly
constexpr float kRiseDegreesPerSecond = 60;

std::optional<float> GroundUnder(Vec3 point, LayerMask ground) {
    const Vec3 over = point + kUp * kLookDownFromMetres;
    // Water is a trigger, and its top is its surface.
    const auto hit = Use<Physics>().Raycast(over, -kUp, 2 * kLookDownFromMetres, {ground, true});
    if (!hit) return std::nullopt;
    return hit->point.y;
}

}  // namespace

float AboveGround::LeastPitch(Vec3 centre, float yaw, float room, float clearance, LayerMask ground) {
    if (room <= 0) return -90;
    const Vec3 away = Euler(0, yaw, 0) * -kForward;
    float pitch = 0;
    for (int step = 0; step < kPitchRefinements; ++step) {
        const Vec3 lens = centre + away * (room * std::cos(Radians(pitch)));
        const auto under = GroundUnder(lens, ground);
        if (!under) return -90;
        pitch = Degrees(std::asin(Clamp((*under + clearance - centre.y) / room, -1, 1)));
    }
    return pitch;
}

Vec3 AboveGround::Lifted(Vec3 lens, float clearance, LayerMask ground) {
    if (const auto under = GroundUnder(lens, ground)) lens.y = std::max(lens.y, *under + clearance);
    return lens;
}

float AboveGround::Keep(float pitch, float least, float seconds) {
    if (pitch >= least) return kept = pitch;
    kept = std::max(pitch, std::min(least, kept + kRiseDegreesPerSecond * seconds));
    return kept;
}

}  // namespace mirelo
