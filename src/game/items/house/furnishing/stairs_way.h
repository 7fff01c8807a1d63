#pragma once

#include "engine/math/math.h"

namespace mirelo {

/// Her only way between the storeys: a piece standing on the stairs, on the landing at their head or over the
/// stairwell would cut it, so none is carried there.

/// The stairs and their landing as `flight` bounds them, with room on the level before their ends and beside them.
Bounds StairsWay(const Bounds& flight);

/// How far a piece whose solids fill `piece` may go from where it is, by `step`, without coming into `way`: the whole
/// step, else only the part of it along one of the house's two ways, as when sliding along a wall, else nothing.
Vec3 StepOffTheStairs(const Bounds& way, const Bounds& piece, Vec3 step);

}  // namespace mirelo
