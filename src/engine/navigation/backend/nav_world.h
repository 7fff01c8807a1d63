#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include <deque>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "engine/navigation/backend/tile_builder.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace mirelo {

class NavAgent;
class NavObstacle;

/// A point of the mesh and the polygon it lies on.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons from one point towards another.
struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    PathStatus status = PathStatus::Invalid;
};

/// Everything behind the Navigation service. Tiles are built on other threads, but always join the mesh on a frame
/// fixed when they were ordered, waiting for the threads if need be, so the game does not depend on their speed.
class NavWorld {
public:
    static constexpr int kLongestRoute = 512;  // polygons
    /// How many others an agent heeds at once, nearest first.
    static constexpr int kMostNeighbours = 6;

    NavWorld();

    void OrderTiles(const Bounds& bounds, LayerMask layers, int framesToWait);
    void RemoveTiles(const Bounds& bounds);
    /// Adds the link, or moves it to where its ends are now.
    void PlaceLink(OffMeshLink& link);
    void RemoveLink(const OffMeshLink& link);
    OffMeshLink* LinkOf(dtPolyRef polygon) const;

    /// The mesh, with every change that is due.
    dtNavMeshQuery& Query();
    dtQueryFilter Filter(AreaMask areas, bool useLinks = true) const;
    std::optional<MeshPoint> Nearest(Vec3 point, float radius, AreaMask areas);
    /// Where something standing there is on the mesh, of any area: the nearest point not overhead, if there is one.
    std::optional<MeshPoint> Footing(Vec3 feet, float radius);
    Route FindRoute(const MeshPoint& from, const MeshPoint& to, const dtQueryFilter& filter);
    std::vector<Vec3> CornersOf(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count);

    dtQueryFilter costs;
    std::vector<NavMeshVolume*> volumes;
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    /// Shared by the agents as each in turn chooses its way round the others.
    dtObstacleAvoidanceQuery avoidance;
    /// Goes up whenever polygons come or go.
    int version = 0;

private:
    using Place = std::pair<int, int>;
    using BuiltTiles = std::map<Place, std::shared_ptr<const TilePolygons>>;

    struct Order {
        std::int64_t dueFrame;
        std::vector<std::future<BuiltTiles>> shares;
    };

    struct Link {
        OffMeshLink* component;
        Vec3 start, end;
    };

    void CatchUp(std::int64_t frame);
    void Install(Place place);

    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::deque<Order> orders;
    BuiltTiles tiles;
    std::set<Place> staleTiles;
    std::map<unsigned, Link> links;  // by a number that Detour keeps with each
    unsigned lastLinkNumber = 0;
};

}  // namespace mirelo
