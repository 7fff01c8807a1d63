#pragma once

#include <optional>

#include "engine/math/math.h"

namespace mirelo {

/// A room walled on three sides and open along its front, as a walk-in shop: seen from beside it or behind, whoever
/// stands inside is reached round by the front.
struct OpenFront {
    Vec3 middle;
    Quat facing;  ///< its front faces the way of +z
    Vec2 half;    ///< metres from the middle to a side wall and to the front
};

/// Whether `point` stands within the room's walls.
bool Within(const OpenFront& room, Vec3 point);

/// Where to lead someone at `from` on the way to `to` within the room, one corner at a time round its walls: nothing
/// while a straight walk passes in by the front, or while either is outside it.
std::optional<Vec3> WayInByFront(const OpenFront& room, Vec3 from, Vec3 to);

}  // namespace mirelo
