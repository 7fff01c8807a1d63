/*
 * Moves its object towards the target's position plus the offset each frame.
 */
#include "game/player/parts/loose_follow.h"

#include <algorithm>

namespace mirelo {

void LooseFollow::OnFrame() {
    const Vec3 here = Owner().Position();
    // Four metres behind at speed 1 gives 4 metres a second; `offset` is not counted in that
    // distance.
    const float step = std::max(minimumSpeed, Distance(here, target->Position())) * speed * Time::Delta();
    Owner().SetPosition(MoveTowards(here, target->Position() + offset, step));
}

}  // namespace mirelo
