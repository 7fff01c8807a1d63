#pragma once

#include <optional>

#include "engine/math/math.h"

namespace mirelo {

/// The view's heading that the movement axes are read against. A direction held steady keeps the world heading it
/// had when it was pressed while the view swings of itself, as down the stairs or behind her on the automatic
/// camera, so that the view's turn does not carry her back the way she came; a turn of the view by the player's own
/// hand turns it along. Letting go, or moving the stick or keys to another way, reads them against the view again.
class HeldHeading {
public:
    /// A stick pushed less than this is let go.
    static constexpr float kLetGo = 0.2f;
    /// A stick that strays further than this from the way it was first held has been moved to another way, in degrees.
    static constexpr float kSteadyDegrees = 12;

    /// This frame's heading, in degrees, for the `axes` held: `viewYaw` is the view's, `handTurn` how far the
    /// player's look input turned it since the last frame, and `viewsPut` how often the view has been put afresh,
    /// as by a door to another room, which ends a hold.
    float Heading(Vec2 axes, float viewYaw, float handTurn, int viewsPut);

private:
    std::optional<float> heading;
    Vec2 heldWay{};  // the axes, as first held
    int putWhenHeld = 0;
};

}  // namespace mirelo
