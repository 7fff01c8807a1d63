#include "game/items/house/furnishing/stairs_way.h"

namespace mirelo {
namespace {

/// Beside the stairs, enough for her to step onto their open side past a piece there; before their foot, enough for
/// her to walk up to it however pieces stand round it.
constexpr float kBesideStairsMetres = 0.3f;
constexpr float kBeforeFootMetres = 1.0f;

bool MeetsAfter(const Bounds& way, const Bounds& piece, Vec3 step) {
    return way.Overlaps({piece.min + step, piece.max + step});
}

}  // namespace

Bounds StairsWay(const Bounds& flight) {
    const Vec3 size = flight.Size();
    const bool alongX = size.x >= size.z;
    const Vec3 room(alongX ? kBeforeFootMetres : kBesideStairsMetres, 0,
                    alongX ? kBesideStairsMetres : kBeforeFootMetres);
    return {flight.min - room, flight.max + room};
}

Vec3 StepOffTheStairs(const Bounds& way, const Bounds& piece, Vec3 step) {
    if (!MeetsAfter(way, piece, step)) return step;
    for (const Vec3& along : {Vec3(step.x, step.y, 0), Vec3(0, step.y, step.z)})
        if (!MeetsAfter(way, piece, along)) return along;
    return kUp * step.y;
}

}  // namespace mirelo
