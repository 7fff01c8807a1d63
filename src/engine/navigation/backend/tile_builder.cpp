/*
 * Turns the triangles and area volumes around one square tile into walkable polygons, by way of
 * Recast. BuildTile runs Voxelise, which makes a compact heightfield with areas, then Outline,
 * which cuts that into regions, contours, polygons and height detail; if either fails, the result
 * is null. Ground inside a volume with keepSmall is noted before the filters and the erosion and
 * put back after them. BuildTileOnce stands in front with a small store of finished builds, the
 * one state that calls share, guarded by a mutex.
 */
#include "engine/navigation/backend/tile_builder.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/navigation/navigation.h"

namespace mirelo {
namespace {

constexpr float kSteepestSlopeDegrees = 46;
// The added half rounds to the nearest cell, since a quotient that floats leave just under a whole
// number would otherwise lose one. The radius comes to 2 cells, the height to 15 and the climb to
// 2.
constexpr int kRadiusCells = int(kWalkerRadius / kNavCellSize + 0.5f);
constexpr int kHeightCells = int(kWalkerHeight / kNavCellHeight + 0.5f);
constexpr int kClimbCells = int(kWalkerClimb / kNavCellHeight + 0.5f);
// Must stay wider than the radius: erosion eats 2 cells in from the edge of the grid, and with 5
// that loss stays outside the tile proper.
constexpr int kBorderCells = kRadiusCells + 3;
// In cells of 0.15 m a side, so 100 cells are 2.25 square metres.
constexpr int kSmallestIslandCells = 100;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 40;
constexpr int kCornersPerPolygon = 6;
constexpr float kHeightSampleSpacing = 1.2f;  // metres
constexpr float kHeightError = 0.08f;         // metres
/// Builds kept for each tile: enough for furniture put down and taken up again.
constexpr std::size_t kBuildsKeptPerTile = 2;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast keeps area 0 for "not walkable", so the game's areas are stored one higher.
unsigned char RecastArea(int area) {
    // Area 0 becomes 1, area 3 becomes 4. BuildTile takes the one off again.
    return area == kNotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

/// The volumes that keep small ground within the tile's reach; for most tiles, none.
using Keepers = std::vector<const AreaVolume*>;

Keepers KeepersIn(const TileSource& source) {
    const Bounds reach = TileReach(source);
    Keepers keepers;
    for (const AreaVolume& volume : source.volumes) {
        if (!volume.keepSmall) continue;
        Bounds footprint;
        for (const Vec3& corner : volume.footprint) footprint.Include(corner);
        // Compares upright boxes only, so a slanted footprint may pass without truly reaching the
        // tile. That costs time but changes nothing, as Kept tests the exact shape.
        const bool apart = footprint.max.x < reach.min.x || footprint.min.x > reach.max.x ||
                           footprint.max.z < reach.min.z || footprint.min.z > reach.max.z;
        if (!apart) keepers.push_back(&volume);
    }
    return keepers;
}

bool Kept(const Keepers& keepers, Vec3 point) {
    return std::ranges::any_of(keepers, [point](const AreaVolume* volume) { return volume->Contains(point); });
}

/// The walkable spans of kept ground, which the filters that follow would take for ledges or too low.
std::vector<rcSpan*> KeptSpans(const rcHeightfield& solid, const Keepers& keepers) {
    // The pointers stay good through the filters, which change the areas of spans but neither add
    // nor free any. Rasterising another triangle could merge spans and free them, so this must
    // come after the last one.
    std::vector<rcSpan*> kept;
    if (keepers.empty()) return kept;
    for (int z = 0; z < solid.height; ++z) {
        for (int x = 0; x < solid.width; ++x) {
            for (rcSpan* span = solid.spans[x + z * solid.width]; span; span = span->next) {
                const Vec3 top{solid.bmin[0] + (x + 0.5f) * solid.cs, solid.bmin[1] + span->smax * solid.ch,
                               solid.bmin[2] + (z + 0.5f) * solid.cs};
                if (span->area != RC_NULL_AREA && Kept(keepers, top)) kept.push_back(span);
            }
        }
    }
    return kept;
}

/// Each span of the compact heightfield, with its column.
template <class Each>
void ForEachSpan(const rcCompactHeightfield& ground, Each each) {
    for (int z = 0; z < ground.height; ++z) {
        for (int x = 0; x < ground.width; ++x) {
            const rcCompactCell& cell = ground.cells[x + z * ground.width];
            const int end = int(cell.index) + int(cell.count);
            for (int i = int(cell.index); i < end; ++i) each(x, z, i);
        }
    }
}

/// By index, the areas of the kept spans of the compact heightfield, which the erosion must spare; every other span
/// has none.
std::vector<unsigned char> KeptAreas(const rcCompactHeightfield& ground, const Keepers& keepers) {
    std::vector<unsigned char> kept(ground.spanCount, RC_NULL_AREA);
    if (keepers.empty()) return kept;
    ForEachSpan(ground, [&](int x, int z, int i) {
        const Vec3 top{ground.bmin[0] + (x + 0.5f) * ground.cs, ground.bmin[1] + ground.spans[i].y * ground.ch,
                       ground.bmin[2] + (z + 0.5f) * ground.cs};
        if (Kept(keepers, top)) kept[i] = ground.areas[i];
    });
    return kept;
}

// The order matters throughout: rasterise, filter, compact, mark areas, erode. On success, kept
// has one entry for each span of the ground, under the same index.
bool Voxelise(rcContext& context, const TileSource& source, rcCompactHeightfield& ground,
              std::vector<unsigned char>& kept) {
    const Bounds reach = TileReach(source);
    // 64 + 2 * 5 = 74 cells a side, or 11.1 m, which is just the width of TileReach.
    constexpr int kCells = kNavTileCells + 2 * kBorderCells;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, kCells, kCells, &reach.min.x, &reach.max.x, kNavCellSize,
                             kNavCellHeight))
        return false;

    const float leastUpward = std::cos(Radians(kSteepestSlopeDegrees));
    for (std::size_t i = 0; i < source.triangles.size(); i += 3) {
        const Vec3* corner = &source.triangles[i];
        const Vec3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
        // Comparing with the normal's length saves normalising it. A triangle without surface
        // gives 0 > 0 and is not walkable, nor is one that faces down. Steep ones are still
        // rasterised, so that they block the way.
        const unsigned char area = normal.y > leastUpward * Length(normal) ? RecastArea(0) : RC_NULL_AREA;
        rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x, area, *solid, kClimbCells);
    }
    const Keepers keepers = KeepersIn(source);
    const std::vector<rcSpan*> perches = KeptSpans(*solid, keepers);
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *solid);
    rcFilterLedgeSpans(&context, kHeightCells, kClimbCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);
    // Must come before the compact heightfield is built, which takes in walkable spans alone.
    for (rcSpan* span : perches) span->area = RecastArea(0);
    if (!rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *solid, ground)) return false;

    // Where volumes overlap, the later one wins. A volume of the not-walkable area cuts a hole,
    // which the erosion then widens by the walker's radius.
    for (const AreaVolume& volume : source.volumes)
        rcMarkConvexPolyArea(&context, &volume.footprint[0].x, int(volume.footprint.size()), volume.bottom, volume.top,
                             RecastArea(volume.area), ground);
    // Taken after the marking, so that the spared spans get back their volume's area, and before
    // the erosion, which would have cleared them.
    kept = KeptAreas(ground, keepers);
    if (!rcErodeWalkableArea(&context, kRadiusCells, ground)) return false;
    for (int i = 0; i < ground.spanCount; ++i)
        if (kept[i] != RC_NULL_AREA) ground.areas[i] = kept[i];
    return true;
}

/// Takes away the regions of every island too small to walk on, unless it reaches the tile's border, where it may go
/// on, or holds kept ground.
void DropSmallIslands(rcCompactHeightfield& ground, const std::vector<unsigned char>& kept) {
    std::vector<Vec2i> cellOf(ground.spanCount);
    ForEachSpan(ground, [&cellOf](int x, int z, int i) { cellOf[i] = {x, z}; });
    const auto island = [&ground](int i) { return ground.spans[i].reg != 0 && !(ground.spans[i].reg & RC_BORDER_REG); };
    std::vector<bool> seen(ground.spanCount);
    std::vector<int> members;
    for (int first = 0; first < ground.spanCount; ++first) {
        if (seen[first] || !island(first)) continue;
        members = {first};
        seen[first] = true;
        bool keep = false;
        // The list grows while it is walked, and so serves as the queue of the flood fill; an
        // index survives its reallocations where an iterator would not.
        for (std::size_t next = 0; next < members.size(); ++next) {
            const int i = members[next];
            keep = keep || kept[i] != RC_NULL_AREA;
            const rcCompactSpan& span = ground.spans[i];
            for (int direction = 0; direction < 4; ++direction) {
                const int link = rcGetCon(span, direction);
                if (link == RC_NOT_CONNECTED) continue;
                const Vec2i cell = cellOf[i] + Vec2i(rcGetDirOffsetX(direction), rcGetDirOffsetY(direction));
                // A connection holds only the neighbour's place within its own column, so the
                // column's first index is added.
                const int neighbour = int(ground.cells[cell.x + cell.y * ground.width].index) + link;
                // Asked before the test below, which passes over border spans as no part of an
                // island.
                if (ground.spans[neighbour].reg & RC_BORDER_REG) keep = true;
                if (seen[neighbour] || !island(neighbour)) continue;
                seen[neighbour] = true;
                members.push_back(neighbour);
            }
        }
        if (keep || int(members.size()) >= kSmallestIslandCells) continue;
        // Region 0 means none, and the contours skip it. An island of 99 cells goes, one of 100
        // stays.
        for (const int i : members) ground.spans[i].reg = 0;
    }
}

bool Outline(rcContext& context, rcCompactHeightfield& ground, const std::vector<unsigned char>& kept,
             TilePolygons& tile) {
    // Recast drops small islands itself, and more cheaply, where there is no kept ground to spare.
    const bool keeps = std::ranges::any_of(kept, [](unsigned char area) { return area != RC_NULL_AREA; });
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    if (!rcBuildDistanceField(&context, ground) ||
        !rcBuildRegions(&context, ground, kBorderCells, keeps ? 0 : kSmallestIslandCells, kMergedRegionCells))
        return false;
    if (keeps) DropSmallIslands(ground, kept);
    // Each step feeds on the one before, and the chain stops at the first failure. A tile without
    // contours counts as a failure too, so BuildTile gives null for it.
    return rcBuildContours(&context, ground, kOutlineErrorCells, kLongestEdgeCells, *contours,
                           RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
           contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *tile.outline) &&
           rcBuildPolyMeshDetail(&context, *tile.outline, ground, kHeightSampleSpacing, kHeightError, *tile.detail);
}

}  // namespace

bool AreaVolume::Contains(Vec3 point) const {
    if (point.y < bottom || point.y > top) return false;
    // The footprint is convex: the point lies on the same side of each of its edges.
    float turn = 0;
    // The sign of the cross product tells the side. For the square from (0, 0) to (2, 2), the
    // point (1, 1) gives 2 at each edge; (3, 1) gives 2, then -2, and is outside. A point on an
    // edge gives 0 there, which rules nothing out, and either winding will do.
    for (std::size_t i = 0; i < footprint.size(); ++i) {
        const Vec3 a = footprint[i], b = footprint[(i + 1) % footprint.size()];
        const float side = (b.x - a.x) * (point.z - a.z) - (b.z - a.z) * (point.x - a.x);
        if (side * turn < 0) return false;
        if (side != 0) turn = side;
    }
    return true;
}

Vec2i TileAt(Vec3 point) {
    // Rounds down, not towards zero, or the tiles on both sides of the origin would share a
    // number: x = -0.1 lies in tile -1. The y of the result counts along z.
    return {FloorToInt(point.x / kNavTileSize), FloorToInt(point.z / kNavTileSize)};
}

Bounds TileReach(const TileSource& source) {
    constexpr float kBorder = kBorderCells * kNavCellSize;
    const Vec2 corner = Vec2(source.place) * kNavTileSize;
    // Tile (1, 0) spans x from 9.6 to 19.2, and with the border of 0.75 m reaches from 8.85 to
    // 19.95.
    return {{corner.x - kBorder, source.bottom, corner.y - kBorder},
            {corner.x + kNavTileSize + kBorder, source.top, corner.y + kNavTileSize + kBorder}};
}

std::unique_ptr<TilePolygons> BuildTile(const TileSource& source) {
    if (source.triangles.empty()) return nullptr;
    rcContext context(false);
    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    auto tile = std::make_unique<TilePolygons>();
    std::vector<unsigned char> kept;
    if (!Voxelise(context, source, *ground, kept) || !Outline(context, *ground, kept, *tile)) return nullptr;

    rcPolyMesh& outline = *tile->outline;
    // Undoes RecastArea, then sets the bit: a stored 4 becomes area 3 with flags 8. The flags have
    // 16 bits, so areas must stay below 16.
    for (int i = 0; i < outline.npolys; ++i) outline.flags[i] = static_cast<unsigned short>(1 << --outline.areas[i]);
    return outline.npolys > 0 ? std::move(tile) : nullptr;
}

namespace {

// The whole source is kept, so that a hit rests on full equality. Null polygons are a valid entry:
// a tile known to have nothing walkable.
struct KeptBuild {
    TileSource source;
    std::shared_ptr<const TilePolygons> polygons;
};

std::mutex keptGuard;
std::map<std::pair<int, int>, std::deque<KeptBuild>> keptBuilds;  // newest first

}  // namespace

std::shared_ptr<const TilePolygons> BuildTileOnce(const TileSource& source) {
    const std::pair place(source.place.x, source.place.y);
    {
        const std::scoped_lock lock(keptGuard);
        for (const KeptBuild& build : keptBuilds[place])
            if (build.source == source) return build.polygons;
    }
    // Built without the lock, so that threads at work on other tiles need not wait.
    std::shared_ptr<const TilePolygons> polygons = BuildTile(source);
    const std::scoped_lock lock(keptGuard);
    std::deque<KeptBuild>& kept = keptBuilds[place];
    kept.push_front({source, polygons});
    // The oldest build goes, however lately it was asked for, as a hit does not move it forward.
    // Those who already hold its polygons keep them alive.
    if (kept.size() > kBuildsKeptPerTile) kept.pop_back();
    return polygons;
}

void ForgetBuiltTiles() {
    const std::scoped_lock lock(keptGuard);
    keptBuilds.clear();
}

}  // namespace mirelo
