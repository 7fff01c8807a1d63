#include "engine/navigation/backend/tile_builder.h"

#include "engine/navigation/navigation.h"

namespace mirelo {
namespace {

constexpr float kSteepestSlopeDegrees = 46;
constexpr int kRadiusCells = int(kWalkerRadius / kNavCellSize + 0.5f);
constexpr int kHeightCells = int(kWalkerHeight / kNavCellHeight + 0.5f);
constexpr int kClimbCells = int(kWalkerClimb / kNavCellHeight + 0.5f);
constexpr int kBorderCells = kRadiusCells + 3;
constexpr int kSmallestIslandCells = 100;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 40;
constexpr int kCornersPerPolygon = 6;
constexpr float kHeightSampleSpacing = 1.2f;  // metres
constexpr float kHeightError = 0.08f;         // metres

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast keeps area 0 for "not walkable", so the game's areas are stored one higher.
unsigned char RecastArea(int area) {
    return area == kNotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

bool Voxelise(rcContext& context, const TileSource& source, rcCompactHeightfield& ground) {
    const Bounds reach = TileReach(source);
    constexpr int kCells = kNavTileCells + 2 * kBorderCells;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, kCells, kCells, &reach.min.x, &reach.max.x, kNavCellSize,
                             kNavCellHeight))
        return false;

    const float leastUpward = std::cos(Radians(kSteepestSlopeDegrees));
    for (std::size_t i = 0; i < source.triangles.size(); i += 3) {
        const Vec3* corner = &source.triangles[i];
        const Vec3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
        const unsigned char area = normal.y > leastUpward * Length(normal) ? RecastArea(0) : RC_NULL_AREA;
        rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x, area, *solid, kClimbCells);
    }
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *solid);
    rcFilterLedgeSpans(&context, kHeightCells, kClimbCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);
    if (!rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *solid, ground)) return false;

    for (const AreaVolume& volume : source.volumes)
        rcMarkConvexPolyArea(&context, &volume.footprint[0].x, int(volume.footprint.size()), volume.bottom, volume.top,
                             RecastArea(volume.area), ground);
    return rcErodeWalkableArea(&context, kRadiusCells, ground);
}

bool Outline(rcContext& context, rcCompactHeightfield& ground, TilePolygons& tile) {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildDistanceField(&context, ground) &&
           rcBuildRegions(&context, ground, kBorderCells, kSmallestIslandCells, kMergedRegionCells) &&
           rcBuildContours(&context, ground, kOutlineErrorCells, kLongestEdgeCells, *contours,
                           RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
           contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *tile.outline) &&
           rcBuildPolyMeshDetail(&context, *tile.outline, ground, kHeightSampleSpacing, kHeightError, *tile.detail);
}

}  // namespace

Vec2i TileAt(Vec3 point) {
    return {FloorToInt(point.x / kNavTileSize), FloorToInt(point.z / kNavTileSize)};
}

Bounds TileReach(const TileSource& source) {
    constexpr float kBorder = kBorderCells * kNavCellSize;
    const Vec2 corner = Vec2(source.place) * kNavTileSize;
    return {{corner.x - kBorder, source.bottom, corner.y - kBorder},
            {corner.x + kNavTileSize + kBorder, source.top, corner.y + kNavTileSize + kBorder}};
}

std::unique_ptr<TilePolygons> BuildTile(const TileSource& source) {
    if (source.triangles.empty()) return nullptr;
    rcContext context(false);
    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    auto tile = std::make_unique<TilePolygons>();
    if (!Voxelise(context, source, *ground) || !Outline(context, *ground, *tile)) return nullptr;

    rcPolyMesh& outline = *tile->outline;
    for (int i = 0; i < outline.npolys; ++i) outline.flags[i] = static_cast<unsigned short>(1 << --outline.areas[i]);
    return outline.npolys > 0 ? std::move(tile) : nullptr;
}

}  // namespace mirelo
