/*
 * Measures the room left at a point once the agent's own radius and a margin are taken off, and
 * hands wander points to ClearOffer to be judged by it.
 */
#include "game/wander_point.h"

#include "engine/navigation/nav_agent.h"

namespace mirelo {
namespace {

constexpr float kElbowRoomMetres = 0.3f;  // beyond its own radius

}  // namespace

float ElbowRoom(const NavAgent& agent, Vec3 point) {
    return agent.RoomAt(point) - agent.radius - kElbowRoomMetres;
}

std::optional<Vec3> ClearWanderPoint(const NavAgent& agent, const std::function<std::optional<Vec3>()>& offer) {
    return ClearOffer(agent, offer, [](Vec3 point) { return point; });
}

}  // namespace mirelo
