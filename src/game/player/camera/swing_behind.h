#pragma once

#include "game/player/camera/turn_log.h"

namespace mirelo {

class my_Cam;

/// Eases the follow camera round behind a heading for a while, as when a ride starts or she walks out of a door, so
/// that the way ahead is in view. The player's own turn, or a view that something else holds, ends it.
class SwingBehind {
public:
    static constexpr float kSeconds = 1.5f;  ///< the longest it keeps coming round, once it has gathered speed
    static constexpr float kDegreesPerSecond = 200;
    static constexpr float kEaseDegrees = 40;  ///< within this of behind, it slows to a stop
    static constexpr float kDoneDegrees = 0.5f;

    /// Gathering speed over `easeInSeconds`, rather than setting off at full speed.
    explicit SwingBehind(float easeInSeconds = 0) : easeIn(easeInSeconds) {}

    /// Whether her look input turns the view this frame, which ends any swing of the camera's own.
    static bool PlayerLooks();

    void Start(float seconds = kSeconds) { left = seconds + easeIn, broken = false; }
    void Stop() { left = 0; }
    bool Swinging() const { return left > 0; }
    /// Whether her own look, or a view held by something else, ended the last swing.
    bool Broken() const { return broken; }
    /// Once a frame while it swings: brings the view on towards looking along `heading`, a yaw in degrees.
    void Step(my_Cam& camera, float heading, TurnLog::Cause cause);

private:
    float easeIn;    // seconds
    float left = 0;  // seconds
    bool broken = false;
};

}  // namespace mirelo
