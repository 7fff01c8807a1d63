#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Turns the player's running into a drive: forwards towards its object's right, backwards towards its left.
class HamsterWheel : public Component {
public:
    bool HoldsPlayer() const;
    /// Call every frame to swing the camera round to its side, from where forwards is to the right.
    void TurnCamera() const;

    void OnFrame() override;
    /// Draws a player who walks at an open side, near enough, onto the line through its middle, so that its rims
    /// do not turn her aside.
    void OnPhysicsStep() override;

    Vec2 size{1};  ///< of the tread, in the object's space
    /// How far beyond the tread, and either side of the middle line, a player walking in is drawn in; object space.
    Vec2 mouth{0};
    float drawSpeed = 3;  ///< across the middle line, in the object's space a second
    /// Every frame in the wheel, with 1, 0 or -1; and with 0 on leaving it.
    Event<float> OnRun;

private:
    float direction = 0;
};

}  // namespace mirelo
