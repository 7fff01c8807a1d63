#include "game/player/camera/lens_room.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/layers.h"

namespace mirelo {
namespace {

// In metres at her full size; the room shrinks with her, or in the tiny kitchen the counter's edge and the wall at its
// end, some metres away at her full size, pressed the camera onto her head.
constexpr float kTrimMetres = 0.2f;   // what sills and frames stand out from a wall, and the lens's own reach
constexpr float kFullRoomMetres = 1;  // nearer the player the camera wants less room, so that it never rushes in
constexpr float kEaseSeconds = 0.15f;

/// The farthest place along the line, up to `distance`, with room for the trim around it. The ground has no trim, and
/// the camera's own cast keeps it off that.
float Reach(Vec3 from, Vec3 direction, float distance, LayerMask mask, float size) {
    const LayerMask walls = mask & ~LayerBit(layer::kTerrain);
    Physics& physics = Use<Physics>();
    const float trim = kTrimMetres * size, fullRoom = kFullRoomMetres * size;
    float along = distance;
    for (; along > 0; along -= trim / 2) {
        const float room = trim * std::min(1.0f, along / fullRoom);
        if (physics.OverlapSphere(from + direction * along, room, walls).empty()) break;
    }
    return std::max(along, 0.0f);
}

}  // namespace

// What is eased is how far short of the cast the eye stays, so that the camera's own zooming is never slowed.
float LensRoom::Update(Vec3 from, Vec3 direction, float distance, LayerMask mask, float seconds, float size) {
    const float reach = Reach(from, direction, distance, mask, size);
    shortBy = SmoothDamp(shortBy, distance - reach, speed, kEaseSeconds, seconds);
    return Clamp(distance - shortBy, 0, distance);
}

}  // namespace mirelo
