#pragma once

#include "engine/math/math.h"

/// glTF is right-handed, has its texture origin at the top and keeps colours linear. Each `Flip` goes both ways.
namespace mirelo::gltf {

inline constexpr float kGamma = 2.2f;

inline Vec3 Flip(Vec3 v) {
    return {-v.x, v.y, v.z};
}
inline Vec2 Flip(Vec2 uv) {
    return {uv.x, 1 - uv.y};
}
inline Quat Flip(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}
inline Mat4 Flip(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}
inline Vec4 ToLinear(Color color) {
    return {glm::pow(glm::max(Vec3(color.Rgba()), 0.0f), Vec3(kGamma)), color.a};
}
inline Color FromLinear(Vec4 linear) {
    const Vec3 shown = glm::pow(glm::max(Vec3(linear), 0.0f), Vec3(1 / kGamma));
    return {shown.r, shown.g, shown.b, linear.a};
}

}  // namespace mirelo::gltf
