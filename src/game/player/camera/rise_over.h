#pragma once

#include <functional>

namespace mirelo {

/// Hemmed in behind the player, as in a corner or between a rack and a wall, a camera rises over what is behind it and
/// looks down, rather than staring over the player's head at the wall before it; it comes back down when there is
/// room again. Like the pull in front of a wall, it rises quickly and comes down gently. Under a roof over the player,
/// where rising finds no room, it dips under the roof instead.
class RiseOver {
public:
    /// How far the camera could be from the player with the view pitched down by that many more degrees.
    using RoomAt = std::function<float(float degrees)>;

    /// The degrees of pitch to add to a view of `pitch` this frame, for a camera that wants to be `distance` away;
    /// below nought, it dips.
    float Update(const RoomAt& roomAt, float pitch, float minPitch, float maxPitch, float distance, float seconds);
    float Degrees() const { return swing; }

private:
    float swing = 0;
    float speed = 0;
};

}  // namespace mirelo
