#pragma once

#include "engine/math/math.h"

namespace mirelo {

class BoxCollider;

/// Keeps a camera's lens out of a room that the player is out of. As she steps out of its door and turns along the
/// wall, the lens trailing her at its zoom would stay inside, looking over the walls cut open for the room; and walking
/// away from the door, it would follow her line back in through it. It comes no further behind her than where its way
/// back from her goes into the room, brought in and let out again eased, so that it never jumps.
class ComingOut {
public:
    /// How far from `from` along `direction` the eye may be, at most `distance`, with the room she left, if any.
    float Update(const BoxCollider* room, Vec3 from, Vec3 direction, float distance, float seconds);

private:
    float eye = kInfinity;  ///< metres from the centre
    float speed = 0;
};

}  // namespace mirelo
