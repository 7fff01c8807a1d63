#pragma once

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace mirelo {

/// Pressed in close behind her by a wall, the camera looks past her shoulder instead of onto the back of her head:
/// the closer it is held, the farther the lens slides to one side, so that the picture keeps her head at
/// one side and the way ahead beside it, never a screen of hair. It slides to the side with room, her right first.
class ShoulderLook {
public:
    /// The share of the full slide wanted for a lens held `fromHead` metres from her head, wanting `roomWanted`.
    static float ShareFor(float fromHead, float roomWanted);
    /// The lens, slid aside along `right` for one held close to her `head`, short of any wall at its side; for a
    /// player of `size`, as a share of her full size. Eased, so that it never jumps.
    Vec3 Update(Vec3 lens, Vec3 head, Vec3 right, LayerMask walls, float seconds, float size);
    /// The share of the full slide in force, 0..1.
    float Share() const { return share; }

private:
    /// Metres of slide that the wall allows towards `side`.
    static float RoomTowards(Vec3 lens, Vec3 side, float wanted, LayerMask walls, float size);

    float share = 0;
    float speed = 0;
    float side = 1;  ///< her right, or -1 for her left
};

}  // namespace mirelo
