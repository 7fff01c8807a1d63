#include "game/player/camera/lens_room.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/layers.h"

namespace mirelo {
namespace {

constexpr float kTrimMetres = 0.2f;  // what sills and frames stand out from a wall, and the lens's own reach
constexpr float kStepMetres = kTrimMetres / 2;
constexpr float kFullRoomMetres = 1;  // nearer the player the camera wants less room, so that it never rushes in
constexpr float kEaseSeconds = 0.15f;

/// The farthest place along the line, up to `distance`, with room for the trim around it. The ground has no trim, and
/// the camera's own cast keeps it off that.
float Reach(Vec3 from, Vec3 direction, float distance, LayerMask mask) {
    const LayerMask walls = mask & ~LayerBit(layer::kTerrain);
    Physics& physics = Use<Physics>();
    float along = distance;
    for (; along > 0; along -= kStepMetres) {
        const float room = kTrimMetres * std::min(1.0f, along / kFullRoomMetres);
        if (physics.OverlapSphere(from + direction * along, room, walls).empty()) break;
    }
    return std::max(along, 0.0f);
}

}  // namespace

// What is eased is how far short of the cast the eye stays, so that the camera's own zooming is never slowed.
float LensRoom::Update(Vec3 from, Vec3 direction, float distance, LayerMask mask, float seconds) {
    shortBy = SmoothDamp(shortBy, distance - Reach(from, direction, distance, mask), speed, kEaseSeconds, seconds);
    return Clamp(distance - shortBy, 0, distance);
}

}  // namespace mirelo
