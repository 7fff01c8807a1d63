/*
 * Chooses between the heading stored at the press and the view's current one.
 */
#include "game/player/movement/held_heading.h"

namespace mirelo {

float HeldHeading::Heading(Vec2 axes, float viewYaw, float handTurn, int viewsPut) {
    const bool held = Length(axes) >= kLetGo;
    const bool stillHeld =
        held && heading && viewsPut == putWhenHeld && Angle(Vec3(axes, 0), Vec3(heldWay, 0)) <= kSteadyDegrees;
    if (stillHeld) return *heading += handTurn;
    heading = held ? std::optional(viewYaw) : std::nullopt;
    // Set only when a hold starts afresh, so slow drift adds up: three 5 degree shifts pass the
    // limit.
    heldWay = axes;
    putWhenHeld = viewsPut;
    return viewYaw;
}

}  // namespace mirelo
