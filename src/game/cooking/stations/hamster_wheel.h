#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;

/// Turns the player's running into a drive: forwards towards its object's right, backwards towards its left.
class HamsterWheel : public Component {
public:
    bool HoldsPlayer() const;
    /// Call every frame to swing the camera round to its side, from where forwards is to the right.
    void TurnCamera() const;

    void OnFrame() override;
    /// Draws a player who walks at an open side, near enough, onto the line through its middle, so that its rims
    /// do not turn her aside: by the time she reaches the tread, however far to the side she came.
    void OnPhysicsStep() override;

    Vec2 size{1};  ///< of the tread, in the object's space
    /// How far beyond the tread, and either side of the middle line, a player walking in is drawn in; object space.
    Vec2 mouth{0};
    float drawSpeed = 3;  ///< at least, across the middle line, in the object's space a second
    /// While it holds, a player walking at it is drawn in; one who only walks past a wheel with nothing to drive is
    /// not. Empty: always.
    /// Every frame in the wheel, with 1, 0 or -1; and with 0 on leaving it.
    std::function<bool()> drawsIn;
    Event<float> OnRun;

private:
    float DrawStep(Vec3 local, const char_controller& player) const;

    float direction = 0;
};

}  // namespace mirelo
