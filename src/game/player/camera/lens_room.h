#pragma once

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace mirelo {

/// Keeps a camera a little way off walls and other colliders, so that sills, frames and other trim that stand out
/// from them stay out of its lens. It comes after the camera's own obstacle cast, which stops the camera at once; this
/// margin is eased in and out, so that it never makes the camera jump.
class LensRoom {
public:
    /// How far from `from` along `direction` the eye may be, at most `distance`, where the camera's cast put it; for a
    /// player of `size`, as a share of her full size.
    float Update(Vec3 from, Vec3 direction, float distance, LayerMask mask, float seconds, float size);

private:
    float shortBy = 0;  ///< metres
    float speed = 0;
};

}  // namespace mirelo
