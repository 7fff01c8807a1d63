#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/math/math.h"

namespace mirelo {

/// A room walled on three sides and open along its front, as a walk-in shop: seen from beside it or behind, whoever
/// stands inside is reached round by the front. A fenced plot is one such room for each of its gates, each gate in the
/// middle of its front.
struct OpenFront {
    Vec3 middle;
    Quat facing;     ///< its front faces the way of +z
    Vec2 half;       ///< metres from the middle to a side wall and to the front
    float gate = 0;  ///< metres from the front's middle to a gatepost; nought for a front open all along
};

/// Whether `point` stands within the room's walls.
bool Within(const OpenFront& room, Vec3 point);

/// Where to lead someone at `from` on the way to `to` within the room, one corner at a time round its walls: nothing
/// while a straight walk passes in by the front, or while either is outside it.
std::optional<Vec3> WayInByFront(const OpenFront& room, Vec3 from, Vec3 to);

/// The way in by whichever of the rooms holding `to` leads there the shorter way; nothing while a straight walk passes
/// in by one of them. Given the room `led` into last, as by one of a plot's gates, it keeps leading by it until another
/// is clearly shorter, so that near a corner, with both ways about as long, the way does not flit from gate to gate;
/// and sets it to the room led into.
std::optional<Vec3> WayIn(std::span<const OpenFront> rooms, Vec3 from, Vec3 to, std::size_t* led = nullptr);

}  // namespace mirelo
