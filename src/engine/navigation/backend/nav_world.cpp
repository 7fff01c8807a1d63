/*
 * Keeps a tiled Detour mesh up to date and answers path queries on it. OrderTiles gathers the
 * input and hands the building to asynchronous tasks; CatchUp later collects the results, marks
 * their places stale and has Install put them into the mesh. Placing or removing links and
 * removing tiles also mark places stale, so the mesh itself changes only in CatchUp. Query catches
 * up to the current frame first, which can replace tiles, while code that uses the query member
 * directly works on the mesh as it stands.
 */
#include "engine/navigation/backend/nav_world.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"

namespace mirelo {
namespace {

// Detour shares 22 bits between these two.
constexpr int kMostTiles = 4096;
// The 4096 tiles take 12 bits and these 1024 polygons take 10, so raising one limit means lowering
// the other.
constexpr int kMostPolygonsPerTile = 1024;
constexpr int kMostSearchNodes = 4096;
constexpr std::size_t kBuilderThreads = 4;
constexpr float kLinkReach = 0.6f;  // metres from a link's end to the mesh
/// Links carry this flag beside their area's. It is free, since no polygon has that area.
constexpr unsigned short kLinkFlag = 1 << kNotWalkableArea;

// Makes an upright prism: only the object's heading turns the footprint, and its pitch and roll
// are ignored. The absolute value keeps the half sizes positive under a negative scale.
AreaVolume ShapeOf(const NavMeshVolume& volume) {
    const SceneObject& object = volume.Owner();
    const Vec3 middle = object.LocalToWorld(volume.center);
    const Vec3 half = glm::abs(volume.size * object.WorldScale()) * 0.5f;
    const Quat yaw = AngleAxis(YawOf(object.Forward()), kUp);
    const Vec3 x = yaw * kRight * half.x, z = yaw * kForward * half.z;
    return {{middle - x - z, middle - x + z, middle + x + z, middle + x - z},
            middle.y - half.y,
            middle.y + half.y,
            volume.area,
            volume.keepSmall};
}

std::pair<int, int> PlaceOf(Vec3 point) {
    const Vec2i tile = TileAt(point);
    return {tile.x, tile.y};
}

/// The links of one tile, in the parallel lists that Detour wants.
struct LinkLists {
    // Detour matches the lists by index, so each link must add one entry to every list, and two
    // points to ends.
    void Add(unsigned number, const OffMeshLink& link, Vec3 start, Vec3 end) {
        ends.insert(ends.end(), {start, end});
        radii.push_back(kLinkReach);
        // The area's bit lets a filter admit the link like ground of that area, and the link bit
        // lets it shut out all links at once.
        flags.push_back(static_cast<unsigned short>(1 << link.area | kLinkFlag));
        areas.push_back(static_cast<unsigned char>(link.area));
        directions.push_back(DT_OFFMESH_CON_BIDIR);
        numbers.push_back(number);
    }

    // Lends pointers to the lists without copying, so they must neither grow nor die before the
    // tile data is created. The cast relies on Vec3 being three packed floats.
    void Describe(dtNavMeshCreateParams& tile) const {
        tile.offMeshConCount = int(numbers.size());
        tile.offMeshConVerts = reinterpret_cast<const float*>(ends.data());
        tile.offMeshConRad = radii.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConUserID = numbers.data();
    }

    std::vector<Vec3> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, directions;
    std::vector<unsigned> numbers;
};

// The result points into polygons, which must outlive its use. The links are left at none for
// LinkLists to fill in.
dtNavMeshCreateParams Describe(const TilePolygons& polygons) {
    const rcPolyMesh& outline = *polygons.outline;
    const rcPolyMeshDetail& detail = *polygons.detail;
    dtNavMeshCreateParams tile{};
    tile.verts = outline.verts;
    tile.vertCount = outline.nverts;
    tile.polys = outline.polys;
    tile.polyAreas = outline.areas;
    tile.polyFlags = outline.flags;
    tile.polyCount = outline.npolys;
    tile.nvp = outline.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    tile.walkableHeight = kWalkerHeight;
    tile.walkableRadius = kWalkerRadius;
    tile.walkableClimb = kLinkReach;  // also how far above or below the mesh a link may end
    std::copy_n(outline.bmin, 3, tile.bmin);
    std::copy_n(outline.bmax, 3, tile.bmax);
    tile.cs = kNavCellSize;
    tile.ch = kNavCellHeight;
    tile.buildBvTree = true;
    return tile;
}

}  // namespace

NavWorld::NavWorld() {
    const dtNavMeshParams layout{{0, 0, 0}, kNavTileSize, kNavTileSize, kMostTiles, kMostPolygonsPerTile};
    // The query keeps a pointer to the mesh, so the mesh is set up first and must stay at its
    // address.
    mesh.init(&layout);
    query.init(&mesh, kMostSearchNodes);
    avoidance.init(kMostNeighbours, 0);
}

void NavWorld::OrderTiles(const Bounds& bounds, LayerMask layers, int framesToWait) {
    if (bounds.Empty()) return;
    std::vector<AreaVolume> areas;
    for (const NavMeshVolume* volume : volumes) areas.push_back(ShapeOf(*volume));

    std::vector<TileSource> shares[kBuilderThreads];
    std::size_t count = 0;
    const Vec2i first = TileAt(bounds.min), last = TileAt(bounds.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            TileSource source{{x, z}, bounds.min.y, bounds.max.y, {}, areas};
            // Scenery is gathered here, before any task starts, so a task has only to build from
            // finished sources.
            source.triangles = Use<Physics>().SceneryTriangles(TileReach(source), layers);
            // Tiles are dealt out in turn, so tiles 0, 4 and 8 go to the first share and the work
            // spreads evenly.
            shares[count++ % kBuilderThreads].push_back(std::move(source));
        }
    }

    Order order{Time::Frame() + framesToWait, {}};
    for (auto& share : shares) {
        // The async policy starts the work now; a deferred task would run only when CatchUp asks
        // for its result.
        order.shares.push_back(std::async(std::launch::async, [sources = std::move(share)] {
            BuiltTiles built;
            for (const TileSource& source : sources) built[{source.place.x, source.place.y}] = BuildTileOnce(source);
            return built;
        }));
    }
    // Orders are met in turn, so that an older one never replaces a newer.
    for (Order& earlier : orders) earlier.dueFrame = std::min(earlier.dueFrame, order.dueFrame);
    // No earlier order is now due after this one, so due frames never fall along the queue and
    // CatchUp can stop at the first that is not yet due.
    orders.push_back(std::move(order));
}

void NavWorld::RemoveTiles(const Bounds& bounds) {
    if (bounds.Empty()) return;
    // Takes in all orders, waiting for those still being built; one met later would bring a
    // removed tile back.
    CatchUp(std::numeric_limits<std::int64_t>::max());
    const Vec2i first = TileAt(bounds.min), last = TileAt(bounds.max);
    for (auto& [place, tile] : tiles) {
        if (place.first < first.x || place.first > last.x || place.second < first.y || place.second > last.y) continue;
        // The entry stays but holds nothing, so Install takes the tile out of the mesh and adds
        // none.
        tile.reset();
        staleTiles.insert(place);
    }
}

void NavWorld::PlaceLink(OffMeshLink& link) {
    // Dropping the former entry keeps one entry per component and marks its old tile stale, which
    // matters when the start has moved to another tile. A link without both ends stays removed.
    RemoveLink(link);
    if (!link.start || !link.end) return;
    // The positions are stored as they are now, so RemoveLink and Install still find the right
    // tile after the end objects move.
    links[++lastLinkNumber] = {&link, link.start->Position(), link.end->Position()};
    staleTiles.insert(PlaceOf(link.start->Position()));
}

void NavWorld::RemoveLink(const OffMeshLink& link) {
    const auto found = std::ranges::find(links, &link, [](const auto& entry) { return entry.second.component; });
    if (found == links.end()) return;
    staleTiles.insert(PlaceOf(found->second.start));
    links.erase(found);
}

// Gives null for an ordinary polygon, and for a link that was removed but is still in the mesh
// until the next CatchUp. Looking up by number avoids a dangling pointer there.
OffMeshLink* NavWorld::LinkOf(dtPolyRef polygon) const {
    const dtOffMeshConnection* connection = mesh.getOffMeshConnectionByRef(polygon);
    const auto found = connection ? links.find(connection->userId) : links.end();
    return found == links.end() ? nullptr : found->second.component;
}

void NavWorld::CatchUp(std::int64_t frame) {
    for (; !orders.empty() && orders.front().dueFrame <= frame; orders.pop_front()) {
        // Getting a share waits for its task, so tiles arrive at the first catch-up on or after
        // their due frame, however slow the building is.
        for (auto& share : orders.front().shares) {
            for (auto& [place, tile] : share.get()) {
                tiles[place] = std::move(tile);
                staleTiles.insert(place);
            }
        }
    }
    // However many changes touched a place, it is installed once, after all due results are in.
    for (const Place& place : staleTiles) Install(place);
    staleTiles.clear();
}

void NavWorld::Install(Place place) {
    ++version;
    // The old tile has to go first, since Detour does not add a second tile at an occupied place.
    mesh.removeTile(mesh.getTileRefAt(place.first, place.second, 0), nullptr, nullptr);
    const auto found = tiles.find(place);
    if (found == tiles.end() || !found->second) return;

    LinkLists lists;
    // A link belongs to the tile of its start alone, which is why placing or removing it marks
    // only that place stale.
    for (const auto& [number, link] : links)
        if (PlaceOf(link.start) == place) lists.Add(number, *link.component, link.start, link.end);
    dtNavMeshCreateParams tile = Describe(*found->second);
    lists.Describe(tile);
    tile.tileX = place.first;
    tile.tileY = place.second;
    unsigned char* data = nullptr;
    int size = 0;
    // Once added, the data belongs to the mesh, which frees it with the tile because of
    // DT_TILE_FREE_DATA. If adding fails it still belongs to this function.
    if (dtCreateNavMeshData(&tile, &data, &size) &&
        dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data);
}

dtNavMeshQuery& NavWorld::Query() {
    CatchUp(Time::Frame());
    return query;
}

dtQueryFilter NavWorld::Filter(AreaMask areas, bool useLinks) const {
    dtQueryFilter filter = costs;
    // Without the link bit here, a link passes only if its area is allowed; otherwise a wanted
    // link flag would admit links of any area.
    filter.setIncludeFlags(static_cast<unsigned short>(areas & ~kLinkFlag));
    filter.setExcludeFlags(useLinks ? 0 : kLinkFlag);
    return filter;
}

std::optional<MeshPoint> NavWorld::Nearest(Vec3 point, float radius, AreaMask areas) {
    if (!IsFinite(point)) return {};
    const dtQueryFilter filter = Filter(areas, false);
    // Most points are on the mesh or beside it, and a small search is far cheaper.
    constexpr float kFirstTry = 0.5f;
    for (const float reach : {std::min(radius, kFirstTry), radius}) {
        const Vec3 extents(reach);
        MeshPoint nearest;
        Query().findNearestPoly(&point.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
        // The search covers a box, whose corners lie outside the radius: with a reach of 0.5, a
        // point 0.5 off in both x and z is 0.71 away and is refused.
        if (nearest.polygon && Distance(point, nearest.position) <= reach) return nearest;
    }
    return {};
}

std::optional<MeshPoint> NavWorld::Footing(Vec3 feet, float radius) {
    if (!IsFinite(feet)) return {};
    // What something stands on is at its feet or below them: a perch over an animal beneath it is no footing.
    constexpr float kHeadroom = 0.5f;  // metres, for a mesh that lies a little above the ground
    constexpr int kMostNear = 64;
    const dtQueryFilter filter = Filter(kAllAreas, false);
    // The box runs from radius below the feet to kHeadroom above them. With a radius of 2 the
    // centre is 0.75 below the feet and the half height 1.25, so it spans -2 to 0.5.
    const Vec3 centre = feet + kUp * ((kHeadroom - radius) / 2);
    const Vec3 extents(radius, (radius + kHeadroom) / 2, radius);
    dtPolyRef near[kMostNear];
    int count = 0;
    Query().queryPolygons(&centre.x, &extents.x, &filter, near, &count, kMostNear);
    std::optional<MeshPoint> nearest;
    float shortest = radius;
    for (int i = 0; i < count; ++i) {
        MeshPoint candidate{near[i], {}};
        // The polygons came from the Query call just above, so the query is used directly and
        // their references still hold.
        if (dtStatusFailed(query.closestPointOnPoly(near[i], &feet.x, &candidate.position.x, nullptr))) continue;
        const float distance = Distance(feet, candidate.position);
        if (distance <= shortest && candidate.position.y <= feet.y + kHeadroom)
            nearest = candidate, shortest = distance;
    }
    // With nothing suitable below, the nearest point in any direction is accepted, even one above
    // the headroom.
    return nearest ? nearest : Nearest(feet, radius, kAllAreas);
}

Route NavWorld::FindRoute(const MeshPoint& from, const MeshPoint& to, const dtQueryFilter& filter) {
    Route route{std::vector<dtPolyRef>(kLongestRoute), to.position};
    int count = 0;
    Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, route.polygons.data(), &count,
                     kLongestRoute);
    route.polygons.resize(count);
    // When no path is found the status keeps its initial value and the end stays at the goal.
    if (count == 0) return route;
    // If the goal cannot be reached, Detour returns a path towards the polygon nearest to it, so
    // the last polygon tells whether the route is complete.
    route.status = route.polygons.back() == to.polygon ? PathStatus::Complete : PathStatus::Partial;
    // A partial route ends at the point of its last polygon closest to the goal, not at the goal
    // itself.
    if (route.status == PathStatus::Partial)
        query.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

// Does not catch up first, so the polygons must come from the mesh in its present state.
std::vector<Vec3> NavWorld::CornersOf(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) {
    // Leaves room for both ends and a turn for each polygon. If the search fails, found stays 0
    // and the result is empty.
    std::vector<Vec3> corners(count + 2);
    int found = 0;
    query.findStraightPath(&from.x, &to.x, polygons, count, &corners[0].x, nullptr, nullptr, &found,
                           int(corners.size()));
    corners.resize(found);
    return corners;
}

}  // namespace mirelo
