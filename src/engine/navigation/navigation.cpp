/*
 * Runs the navigation phase of each frame and answers questions about the mesh by passing them to
 * the one NavWorld it owns. A path question moves both ends onto the mesh, finds a route between
 * them and turns its polygons into corners.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/backend/nav_world.h"
#include "engine/navigation/nav_agent.h"

namespace mirelo {
namespace {

constexpr float kPathEndReach = 5;  // metres

}  // namespace

Navigation::Navigation() : world(std::make_unique<NavWorld>()) {
    // All look before any moves, so that no agent's choice depends on its place in the list.
    RunEvery(Phase::Navigation, [this] {
        const float seconds = Time::Delta();
        for (NavObstacle* obstacle : world->obstacles) obstacle->Sense(seconds);
        for (NavAgent* agent : world->agents) agent->Sense(seconds);
        for (NavAgent* agent : world->agents) agent->ChooseWay(seconds);
        for (NavAgent* agent : world->agents) agent->Advance(seconds);
    });
}

// Defined here because the unique_ptr needs the complete NavWorld to delete it.
Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius, AreaMask areas) {
    const auto nearest = world->Nearest(point, radius, areas);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, AreaMask areas, bool useLinks) {
    const auto start = world->Nearest(from, kPathEndReach, areas);
    const auto end = world->Nearest(to, kPathEndReach, areas);
    // An end more than five metres from permitted ground gives the default path, Invalid and
    // without corners.
    if (!start || !end) return {};
    const Route route = world->FindRoute(*start, *end, world->Filter(areas, useLinks));
    return {route.status,
            world->CornersOf(start->position, route.end, route.polygons.data(), int(route.polygons.size()))};
}

void Navigation::ForgetBuiltTiles() {
    // Unqualified, the name would find this member and call itself without end.
    mirelo::ForgetBuiltTiles();
}

}  // namespace mirelo
