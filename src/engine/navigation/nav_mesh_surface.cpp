/*
 * Turns the life cycle of scene components into orders to the shared navigation world: surfaces
 * order and remove tiles by their box, volumes list themselves for builds to read, and links are
 * placed and removed.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/backend/nav_world.h"

namespace mirelo {
namespace {

constexpr int kBackgroundBuildFrames = 30;

NavWorld& World() {
    return Use<Navigation>().World();
}

}  // namespace

void NavMeshSurface::BuildNavMesh() {
    World().OrderTiles(bounds, layers, 0);
}

void NavMeshSurface::UpdateNavMesh() {
    World().OrderTiles(bounds, layers, kBackgroundBuildFrames);
}

void NavMeshSurface::OnEnable() {
    if (ownsTiles) BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    if (ownsTiles) World().RemoveTiles(bounds);
}

void NavMeshVolume::OnEnable() {
    World().volumes.push_back(this);
}

void NavMeshVolume::OnDisable() {
    std::erase(World().volumes, this);
}

void OffMeshLink::UpdatePositions() {
    // Without the check, moving the ends of a disabled link would put it back after `OnDisable`
    // had removed it.
    if (ActiveAndEnabled()) World().PlaceLink(*this);
}

void OffMeshLink::OnEnable() {
    World().PlaceLink(*this);
}

void OffMeshLink::OnDisable() {
    World().RemoveLink(*this);
}

}  // namespace mirelo
