#include "game/player/camera/rise_over.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace mirelo {
namespace {

// Nearer than this behind the player's head, the picture is the back of her head, and little of the player below it.
constexpr float kRoomyMetres = 2.5f;
constexpr float kStepDegrees = 10;
constexpr float kEnoughShare = 0.9f;  // of the room wanted, between two steps
constexpr float kAwaySeconds = 0.1f;
constexpr float kBackSeconds = 0.4f;
constexpr float kLowestDipPitch = 5;  // degrees down: a dip under a roof never looks up at her from below her head
// A dip goes this much lower than the room found, since the lens's top corners stand out above the camera's middle and
// would graze the roof's edge.
constexpr float kDipClearanceDegrees = 3;
// With this share of the room wanted where it is, it stays: walking along a wall, the room one step up came and went
// by a hair, and the view tipped down onto her hair and back.
constexpr float kNearlyEnoughShare = 0.97f;
// Where the way between two heights is blocked, the camera hurries over it this fast, rather than lose her on the way,
// yet without the view tipping from one frame to the next.
constexpr float kBlockedDegreesPerSecond = 360;

struct Found {
    float degrees = 0;
    bool enough = false;
};

// Room that grows step by step, as up a wall behind, is shared out between the steps, so that the camera comes down
// evenly as the player walks away; room that opens at once, over the top of a rack, is not.
Found Search(const RiseOver::RoomAt& roomAt, float pitch, float limit, float room) {
    const float step = limit >= pitch ? kStepDegrees : -kStepDegrees;
    const auto within = [&](float degrees) { return step > 0 ? pitch + degrees <= limit : pitch + degrees >= limit; };
    Found best;
    float bestRoom = 0, lastRoom = 0;
    for (float degrees = 0; degrees == 0 || within(degrees); degrees += step) {
        const float found = roomAt(degrees);
        if (found >= room) {
            if (degrees == 0 || lastRoom == 0) return {degrees, true};
            const float between = degrees - step * (found - room) / (found - lastRoom);
            return {roomAt(between) >= room * kEnoughShare ? between : degrees, true};
        }
        if (found > bestRoom) best.degrees = degrees, bestRoom = found;
        lastRoom = found;
    }
    return best;
}

// Under a roof over her, such as a stall's awning, the camera would be pressed in onto her head, or rise right over the
// roof's edge: it dips under the roof instead, where that is the smaller turn, and slides along beneath it. It dips
// till the whole way out to the camera is clear, where it can: short of that, the camera stands out past the roof's
// edge at the height of the roof, which then cuts between it and her head.
float Wanted(const RiseOver::RoomAt& roomAt, float pitch, float minPitch, float maxPitch, float room, float distance) {
    const Found over = Search(roomAt, pitch, maxPitch, room);
    const float lowest = std::max(minPitch, kLowestDipPitch);
    if ((over.enough && over.degrees == 0) || pitch <= lowest) return over.degrees;
    Found under = Search(roomAt, pitch, lowest, distance);
    if (!under.enough) under = Search(roomAt, pitch, lowest, room);
    if (!under.enough) return over.degrees;
    const float dip = std::max(under.degrees - kDipClearanceDegrees, lowest - pitch);
    return over.enough && over.degrees < -under.degrees ? over.degrees : dip;
}

}  // namespace

float RiseOver::Update(const RoomAt& roomAt, float pitch, float minPitch, float maxPitch, float distance,
                       float seconds) {
    const float room = std::min(distance, kRoomyMetres);
    float wanted = Wanted(roomAt, pitch, minPitch, maxPitch, room, distance);
    if (std::abs(wanted) > std::abs(swing) && roomAt(swing) >= room * kNearlyEnoughShare) wanted = swing;
    // Away from the view she chose quickly, back to it gently, whether it rose or dipped.
    const bool away = std::abs(wanted) > std::abs(swing);
    const float before = swing;
    swing = SmoothDamp(swing, wanted, speed, away ? kAwaySeconds : kBackSeconds, seconds);
    if (std::abs(swing - wanted) > kStepDegrees / 2 && roomAt(swing) < room) {
        const float hurried = MoveTowards(before, wanted, kBlockedDegreesPerSecond * seconds);
        if (std::abs(hurried - before) > std::abs(swing - before)) swing = hurried;
        speed = 0;
    }
    return swing;
}

}  // namespace mirelo
