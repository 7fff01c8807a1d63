#include "game/presentation/animation/second_order_dynamics.h"

#include <algorithm>

namespace mirelo {

SecondOrderDynamics::SecondOrderDynamics(float f, float z, float r, Vec3 x0)
    : xp(x0), y(x0), k1(z / (kPi * f)), k2(1 / (4 * kPi * kPi * f * f)), k3(r * z / (2 * kPi * f)) {}

Vec3 SecondOrderDynamics::UpdateProgress(float T, Vec3 x, Vec3 xd, bool noxd) {
    // With time standing still, the estimate would divide by zero and spoil the state for good.
    if (T <= 0) return y;
    if (noxd) {
        xd = (x - xp) / T;
        xp = x;
    }
    const float stableK2 = std::max({k2, T * T / 2 + T * k1 / 2, T * k1});
    y += T * yd;
    yd += T * (x + k3 * xd - y - k1 * yd) / stableK2;
    return y;
}

}  // namespace mirelo
