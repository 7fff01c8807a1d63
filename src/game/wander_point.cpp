#include "game/wander_point.h"

#include "engine/navigation/nav_agent.h"

namespace mirelo {
namespace {

constexpr int kOffers = 8;
constexpr float kElbowRoomMetres = 0.3f;  // beyond its own radius

}  // namespace

std::optional<Vec3> ClearWanderPoint(const NavAgent& agent, const std::function<std::optional<Vec3>()>& offer) {
    const float wanted = agent.radius + kElbowRoomMetres;
    std::optional<Vec3> roomiest;
    float mostRoom = -kInfinity;
    for (int i = 0; i < kOffers; ++i) {
        const auto point = offer();
        if (!point) continue;
        const float room = agent.RoomAt(*point);
        if (room >= wanted) return point;
        if (room > mostRoom) roomiest = point, mostRoom = room;
    }
    return roomiest;
}

}  // namespace mirelo
