#pragma once

#include "game/player/camera/turn_log.h"

namespace mirelo {

class my_Cam;

/// Eases the follow camera round behind a heading for a while, as when a ride starts or she walks out of a door, so
/// that the way ahead is in view. The player's own turn, or a view that something else holds, ends it.
class SwingBehind {
public:
    static constexpr float kSeconds = 1.5f;  ///< the longest it keeps coming round at full speed, once gathered
    static constexpr float kDegreesPerSecond = 200;
    /// Turned for her without her asking, as she climbs on or walks out of the door: slow enough for the eye to follow
    /// the world going round, and gathering speed gently rather than jumping off.
    static constexpr float kReadableDegreesPerSecond = 110;
    static constexpr float kReadableEaseInSeconds = 0.4f;
    static constexpr float kEaseDegrees = 40;  ///< within this of behind, it slows to a stop
    static constexpr float kDoneDegrees = 0.5f;

    /// Gathering speed over `easeInSeconds`, rather than setting off at full speed, up to `degreesPerSecond`.
    explicit SwingBehind(float easeInSeconds = 0, float degreesPerSecond = kDegreesPerSecond)
        : easeIn(easeInSeconds), speed(degreesPerSecond) {}
    /// The readable pace, for a turn that she did not ask for.
    static SwingBehind Readable() { return SwingBehind(kReadableEaseInSeconds, kReadableDegreesPerSecond); }

    /// Whether her look input turns the view this frame, which ends any swing of the camera's own.
    static bool PlayerLooks();
    /// Whether her look input tilts the view up or down this frame.
    static bool PlayerTilts();

    /// As long as a slower pace needs to come as far round as the full one does in `kSeconds`.
    void Start() { Start(kSeconds * kDegreesPerSecond / speed); }
    void Start(float seconds) { started = left = seconds + easeIn, broken = false; }
    void Stop() { left = 0; }
    bool Swinging() const { return left > 0; }
    /// Whether her own look, or a view held by something else, ended the last swing.
    bool Broken() const { return broken; }
    /// Once a frame while it swings: brings the view on towards looking along `heading`, a yaw in degrees.
    void Step(my_Cam& camera, float heading, TurnLog::Cause cause);

private:
    float easeIn;       // seconds
    float speed;        // degrees a second, once gathered
    float started = 0;  // seconds left as it started
    float left = 0;     // seconds
    bool broken = false;
};

}  // namespace mirelo
