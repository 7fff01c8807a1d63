#include "game/player/camera/doorway.h"

#include <cmath>

namespace mirelo {
namespace {

constexpr float kSkinMetres = 0.05f;  // a cast's hit lies on the face, give or take

}  // namespace

bool Doorway::Frames(Vec3 point, float reach) const {
    const Vec3 local = Owner().WorldToLocal(point);
    const bool along = local.x > -reach && local.x < size.x + reach;
    const bool inWall = std::abs(local.z) <= wallDepth / 2 + kSkinMetres;
    const bool upTo = local.y > -kSkinMetres && local.y < size.y + reach;
    return along && inWall && upTo;
}

bool Doorway::Holds(Vec3 point, float before) const {
    const Vec3 local = Owner().WorldToLocal(point);
    const bool across = local.x > 0 && local.x < size.x;
    const bool near = std::abs(local.z) <= wallDepth / 2 + before;
    return across && near && local.y > -before && local.y < size.y;
}

bool Doorway::Near(Vec3 point, float metres) const {
    const Vec3 middle = Owner().Position() + Owner().Right() * (size.x / 2);
    return Length(Flat(point - middle)) <= metres;
}

}  // namespace mirelo
