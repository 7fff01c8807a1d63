#pragma once

#include "engine/math/math.h"

namespace mirelo {

/// Follows an input like a weight on a spring.
class SecondOrderDynamics {
public:
    /// Frequency `f` in hertz, damping `z` (1 just fails to overshoot), initial response `r`, and the start.
    SecondOrderDynamics(float f, float z, float r, Vec3 x0);

    /// Advances by `T` seconds towards `x`, which moves at `xd`; with `noxd` that speed is estimated instead.
    Vec3 UpdateProgress(float T, Vec3 x, Vec3 xd, bool noxd);

private:
    Vec3 xp;  // the previous input
    Vec3 y;
    Vec3 yd;
    float k1, k2, k3;
};

}  // namespace mirelo
