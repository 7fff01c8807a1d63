#include "game/player/camera/rise_over.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace mirelo {
namespace {

// Nearer than this behind the player's head, the camera sees little of the player below it.
constexpr float kRoomyMetres = 2;
constexpr float kStepDegrees = 10;
constexpr float kEnoughShare = 0.9f;  // of the room wanted, between two steps
constexpr float kUpSeconds = 0.1f;
constexpr float kDownSeconds = 0.4f;

// Room that grows step by step, as up a wall behind, is shared out between the steps, so that the camera comes down
// evenly as the player walks away; room that opens at once, over the top of a rack, is not.
float Wanted(const RiseOver::RoomAt& roomAt, float pitch, float maxPitch, float room) {
    float best = 0, bestRoom = 0, lastRoom = 0;
    for (float degrees = 0; pitch + degrees <= maxPitch || degrees == 0; degrees += kStepDegrees) {
        const float found = roomAt(degrees);
        if (found >= room) {
            if (degrees == 0 || lastRoom == 0) return degrees;
            const float between = degrees - kStepDegrees * (found - room) / (found - lastRoom);
            return roomAt(between) >= room * kEnoughShare ? between : degrees;
        }
        if (found > bestRoom) best = degrees, bestRoom = found;
        lastRoom = found;
    }
    return best;
}

}  // namespace

// Where the way from one height to the other is blocked, it goes there at once rather than lose the player on the way.
float RiseOver::Update(const RoomAt& roomAt, float pitch, float maxPitch, float distance, float seconds) {
    const float room = std::min(distance, kRoomyMetres);
    const float wanted = Wanted(roomAt, pitch, maxPitch, room);
    swing = SmoothDamp(swing, wanted, speed, wanted > swing ? kUpSeconds : kDownSeconds, seconds);
    if (std::abs(swing - wanted) > kStepDegrees / 2 && roomAt(swing) < room) swing = wanted, speed = 0;
    return swing;
}

}  // namespace mirelo
