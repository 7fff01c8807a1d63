#include "game/people/quests/open_front.h"

#include <cmath>
#include <limits>

namespace mirelo {
namespace {

// Round a corner she is led this far out from both walls, wider than she is, so as not to scrape along them.
constexpr float kRoundCornerMetres = 1.2f;
// And in by the front from this far out before its middle.
constexpr float kBeforeFrontMetres = 1.5f;
// A straight walk in passes the front this far inside either front post, well clear of it and of what stands there.
constexpr float kInsidePostMetres = 1.2f;
// Through a gate, this far inside either gatepost, more than her radius; this near the gate, she is led through to
// this far in, where the whole plot lies open before her.
constexpr float kInsideGatepostMetres = 0.35f;
constexpr float kAtTheGateMetres = 2.f;
constexpr float kInsideGateMetres = 1.f;
// The way by the room led into last is kept until another is shorter by this much.
constexpr float kKeepWayMetres = 1.5f;
// Round two corners from the far side, to before a gate, through it and in: more legs than a way in ever takes.
constexpr int kMostLegsIn = 6;

/// In the room's own space: x across, y from the middle towards the front.
Vec2 Local(const OpenFront& room, Vec3 point) {
    const Vec3 local = glm::inverse(room.facing) * (point - room.middle);
    return {local.x, local.z};
}

Vec3 World(const OpenFront& room, Vec2 local, float y) {
    Vec3 point = room.middle + room.facing * Vec3(local.x, 0, local.y);
    point.y = y;
    return point;
}

float SideOf(float x) {
    return x < 0 ? -1.f : 1.f;
}

}  // namespace

bool Within(const OpenFront& room, Vec3 point) {
    const Vec2 at = Local(room, point);
    return std::abs(at.x) < room.half.x && std::abs(at.y) < room.half.y;
}

std::optional<Vec3> WayInByFront(const OpenFront& room, Vec3 from, Vec3 to) {
    if (!Within(room, to) || Within(room, from)) return std::nullopt;
    const Vec2 her = Local(room, from);
    const Vec2 goal = Local(room, to);
    const Vec2 half = room.half;
    const float out = kRoundCornerMetres;
    if (her.y < -half.y && std::abs(her.x) < half.x)
        return World(room, {SideOf(her.x) * (half.x + out), -half.y - out}, from.y);
    if (her.y <= half.y) return World(room, {SideOf(her.x) * (half.x + out), half.y + out}, from.y);
    // Out before the front: straight in from before it, so that the view behind her looks in past neither post.
    const float across = her.x + (goal.x - her.x) * (her.y - half.y) / (her.y - goal.y);
    const Vec2 beforeFront{0, half.y + kBeforeFrontMetres};
    if (room.gate > 0) {
        const bool throughTheGate = std::abs(across) < room.gate - kInsideGatepostMetres;
        if (throughTheGate) return std::nullopt;
        if (Length(her - beforeFront) < kAtTheGateMetres) return World(room, {0, half.y - kInsideGateMetres}, from.y);
        return World(room, beforeFront, from.y);
    }
    const float clear = half.x - kInsidePostMetres;
    if (std::abs(her.x) < clear && std::abs(across) < clear) return std::nullopt;
    return World(room, beforeFront, from.y);
}

namespace {

/// Metres of the whole walk in by the room's front, leg by leg round its corners: a corner that is near may still be
/// the long way, on round the plot to a far gate.
float MetresIn(const OpenFront& room, Vec3 from, Vec3 to) {
    float metres = 0;
    for (int leg = 0; leg < kMostLegsIn; ++leg) {
        const std::optional<Vec3> next = WayInByFront(room, from, to);
        if (!next) break;
        metres += Distance(from, *next);
        from = *next;
    }
    return metres + Distance(from, to);
}

}  // namespace

std::optional<Vec3> WayIn(std::span<const OpenFront> rooms, Vec3 from, Vec3 to, std::size_t* led) {
    std::optional<Vec3> shortest;
    std::size_t shortestRoom = 0;
    float shortestMetres = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        const OpenFront& room = rooms[index];
        if (!Within(room, to) || Within(room, from)) continue;
        const std::optional<Vec3> point = WayInByFront(room, from, to);
        if (!point) return std::nullopt;
        const bool kept = led && *led == index;
        const float metres = MetresIn(room, from, to) - (kept ? kKeepWayMetres : 0.f);
        if (metres < shortestMetres) shortest = point, shortestRoom = index, shortestMetres = metres;
    }
    if (shortest && led) *led = shortestRoom;
    return shortest;
}

}  // namespace mirelo
