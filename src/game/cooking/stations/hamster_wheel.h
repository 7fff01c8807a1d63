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

    Vec2 size{1};  ///< of the tread, in the object's space
    /// Every frame in the wheel, with 1, 0 or -1; and with 0 on leaving it.
    Event<float> OnRun;

private:
    float direction = 0;
};

}  // namespace mirelo
