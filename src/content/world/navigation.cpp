/*
 * Marks out the ground for the village's navigation mesh and then adds the surface that covers it.
 * The marks are box volumes under one "Navigation" holder, each tagged with an area, plus volumes
 * on the props' own footprint nodes. AddNavigation places paths and paving first and footprints
 * last, and takes the surface's box from NavigationBounds. "Heart Village" must be in the scene
 * before it runs, since the footprints are sought there.
 */
#include "content/world/navigation.h"

#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/script/data.h"
#include "game/layers.h"

namespace mirelo {
namespace {

constexpr float kDepthMetres = 6;
constexpr float kHeightMetres = 10;

void AddArea(SceneObject& parent, const char* name, Vec3 centre, Quat rotation, Vec3 size, int area) {
    auto& volume = parent.AddChild(name, centre, rotation).Add<NavMeshVolume>();
    volume.size = size;
    volume.area = area;
}

void AddSpotArea(SceneObject& parent, const char* spotName, int area) {
    const Spot spot = VillageSpot(spotName);
    AddArea(parent, spotName, spot.position, spot.Rotation(), {spot.size.x, 2, spot.size.y}, area);
}

/// Narrower than they are drawn, since a walker hugs the inside of every bend.
void AddPaths(SceneObject& parent, const Data& plan) {
    // Taken off both edges, so that a path drawn 2 metres wide is marked 1.3 wide.
    constexpr float kVergeMetres = 0.35f;
    constexpr std::size_t kPointsPerStretch = 3;
    for (const Data& path : plan["paths"].Items()) {
        const float width = path["width"].Float() - 2 * kVergeMetres;
        std::vector<Vec3> points;
        for (const Data& point : path.Items()) points.push_back(OnGround(point.Vector2().x, point.Vector2().y));
        // Neighbouring boxes share an end point. Eight points give 0 to 3, 3 to 6 and 6 to 7, the
        // last cut short by the min; a path of fewer than two points gives none.
        for (std::size_t i = 0; i + 1 < points.size(); i += kPointsPerStretch) {
            const Vec3 from = points[i], to = points[std::min(i + kPointsPerStretch, points.size() - 1)];
            // The box is turned by heading only and stays level on a slope. The extra half width,
            // a quarter at each end, covers the wedge that would open between two boxes at a bend.
            AddArea(parent, "Path", (from + to) / 2.0f, LookRotation(Flat(to - from)),
                    {width, 2, Distance(from, to) + width / 2}, nav_area::kPath);
        }
    }
    // Four crossed boxes fill the round square.
    const Spot square = VillageSpot("square");
    // An octagon's side is about 0.414 of its width, so boxes 0.42 as wide as they are long just
    // meet at their ends.
    for (const float yaw : {0.0f, 45.0f, 90.0f, 135.0f})
        AddArea(parent, "Paving", square.position, Euler(0, yaw, 0), {square.size.x * 0.42f, 2, square.size.y},
                nav_area::kPath);
}

/// The ground each prop's model marks as its footprint is kept off, added after the paths and the paving so as to win
/// over them where they overlap.
void KeepOffFootprints(SceneObject& village) {
    village.Search(
        [](SceneObject& node) {
            if (node.name == "Footprint") node.Add<NavMeshVolume>().area = nav_area::kNotWalkable;
            return false;
        },
        Inactive::Include);
}

}  // namespace

// The plan's "wide" and "deep" are measured from the centre: a "wide" of 100 makes a box 200
// metres across. Its floor and top are set from the plan's ground level.
Bounds NavigationBounds() {
    const Data plan = Data::Load("world/plan.lua");
    const Data edge = plan["edge"];
    const Vec3 centre{edge["x"].Float(), plan["ground"].Float(), edge["z"].Float()};
    const Vec3 half{edge["wide"].Float(), 0, edge["deep"].Float()};
    return {centre - half - kUp * kDepthMetres, centre + half + kUp * kHeightMetres};
}

void AddNavigation(World& world) {
    const Data plan = Data::Load("world/plan.lua");
    const Bounds bounds = NavigationBounds();
    const Vec3 centre = bounds.Center();

    SceneObject& holder = world.scene.Add("Navigation");
    AddPaths(holder, plan);
    AddSpotArea(holder, "cafe.yard", nav_area::kYard);
    AddSpotArea(holder, "cafe", nav_area::kIndoors);
    // Half the depth below the water's level, so that the volume's top lies at that level.
    const Vec3 underWater{centre.x, plan["water"].Float() - kDepthMetres / 2, centre.z};
    AddArea(holder, "Water Area", underWater, {}, Flat(bounds.Size()) + kUp * kDepthMetres, nav_area::kWater);
    KeepOffFootprints(world.scene.Require("Heart Village"));

    auto& surface = holder.Add<NavMeshSurface>();
    surface.bounds = bounds;
    surface.layers = layer::kScenery;
}

}  // namespace mirelo
