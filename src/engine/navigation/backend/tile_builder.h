#pragma once

#include <Recast.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

// One mesh serves cats and townsfolk alike. All in metres.
constexpr float kNavCellSize = 0.15f;
constexpr float kNavCellHeight = 0.1f;
constexpr int kNavTileCells = 64;
constexpr float kNavTileSize = kNavCellSize * kNavTileCells;
constexpr float kWalkerRadius = 0.3f;
constexpr float kWalkerHeight = 1.5f;
constexpr float kWalkerClimb = 0.2f;

/// An upright box that gives the ground inside it an area.
struct AreaVolume {
    std::array<Vec3, 4> footprint;
    float bottom = 0, top = 0;
    int area = 0;
    bool keepSmall = false;

    bool Contains(Vec3 point) const;
    bool operator==(const AreaVolume&) const = default;
};

/// All that a tile is built from, so that any thread can build it.
struct TileSource {
    Vec2i place;
    float bottom = 0, top = 0;
    std::vector<Vec3> triangles;
    std::vector<AreaVolume> volumes;

    bool operator==(const TileSource&) const = default;
};

/// A tile's walkable polygons. Each one's area is the game's area, and its flags are that area's bit.
struct TilePolygons {
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> outline{rcAllocPolyMesh(), rcFreePolyMesh};
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail{rcAllocPolyMeshDetail(),
                                                                          rcFreePolyMeshDetail};
};

Vec2i TileAt(Vec3 point);
/// The tile's square, with the border around it whose triangles it needs too.
Bounds TileReach(const TileSource& source);
/// Null when nothing in the tile is walkable.
std::unique_ptr<TilePolygons> BuildTile(const TileSource& source);
/// The same, built once for the process and any thread: a tile comes out the same from the same source, and each new
/// game or restart loads the same ground again.
std::shared_ptr<const TilePolygons> BuildTileOnce(const TileSource& source);
void ForgetBuiltTiles();

}  // namespace mirelo
