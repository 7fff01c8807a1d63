#pragma once

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace mirelo {

/// Keeps the lens up off the ground and out of water. Looking up at her from low down, or with a bank rising behind
/// her, the camera sank into the grass or under the bank, and she was lost behind blades or the bank itself: the view
/// tilts no lower than leaves the lens that far above the ground with room enough behind her, and the lens is lifted
/// where the ground rises.
class AboveGround {
public:
    /// The least pitch, in degrees, that leaves a lens `room` metres out from `centre`, looking along `yaw`, at least
    /// `clearance` metres above the ground.
    static float LeastPitch(Vec3 centre, float yaw, float room, float clearance, LayerMask ground);
    /// The lens, raised where it is nearer the ground below it than `clearance` metres.
    static Vec3 Lifted(Vec3 lens, float clearance, LayerMask ground);
    /// The pitch asked for, held at `least` as at a limit, and brought up to it gently where the ground rose under it.
    float Keep(float pitch, float least, float seconds);

private:
    float kept = 0;  ///< degrees, as last given
};

}  // namespace mirelo
