#include "game/player/camera/coming_out.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace mirelo {
namespace {

constexpr float kClearMetres = 0.3f;  // out of the room's box, with the lens's near plane
constexpr float kEaseSeconds = 0.25f;
constexpr float kSettledMetres = 0.01f;

/// Metres from `from` along the line to `to` at which it goes into the box; none from inside it or past it.
std::optional<float> WayIn(const BoxCollider& box, Vec3 from, Vec3 to) {
    const SceneObject& frame = box.Owner();
    const auto share =
        WhereSegmentEntersBox(frame.WorldToLocal(from), frame.WorldToLocal(to), Bounds::Around(box.center, box.size));
    if (!share || *share == 0) return std::nullopt;
    return *share * Distance(from, to);
}

}  // namespace

// Left to itself it is the zoom's, so that zooming is never slowed; what stops the camera at once, such as a wall it
// backs onto, stops the eye at once too.
float ComingOut::Update(const BoxCollider* room, Vec3 from, Vec3 direction, float distance, float seconds) {
    const auto way = room ? WayIn(*room, from, from + direction * distance) : std::nullopt;
    if (!way && eye >= distance - kSettledMetres) {
        speed = 0;
        return eye = distance;
    }
    const float wanted = way ? std::max(0.0f, *way - kClearMetres) : distance;
    eye = std::min(distance, SmoothDamp(std::min(eye, distance), wanted, speed, kEaseSeconds, seconds));
    return eye;
}

}  // namespace mirelo
