/*
 * Builds the village from its data: land and sea, the things standing on it, pond and stream,
 * wanderers, and the unseen shapes that bound the player and the camera. AddVillage places the
 * listed things first, because its later steps look up shops, homes, trees and the signpost among
 * them by name. AddLand makes the ground and the sea apart from that. AddSceneryAround and
 * SceneryModels read the same list for a part of the village only. WithinVillage tests against the
 * same ellipse that AddEdge walls in.
 */
#include "content/world/village.h"

#include <algorithm>
#include <set>

#include "content/world/scenery_models.h"
#include "content/world/signpost.h"
#include "content/world/village_data.h"
#include "content/world/world_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/particles/particle_system.h"
#include "game/layers.h"
#include "game/presentation/world/cull_zone.h"
#include "game/presentation/world/follow_spline.h"
#include "game/presentation/world/opacity_trigger.h"
#include "game/presentation/world/player_distance.h"
#include "game/presentation/world/water.h"

namespace mirelo {
namespace {

constexpr float kSeaMetres = 4000;
constexpr float kGroundErrorPixels = 5;
constexpr float kSmallThingMetres = 34;  // flowers and butterflies are gone beyond this
constexpr float kPetalMetres = 18;
constexpr float kWaterDepthMetres = 4;
constexpr float kBankMetres = 2.5f;  // how far sheets and volumes of water reach in under the banks
constexpr int kEdgeWalls = 48;
constexpr float kEdgeHeightMetres = 120;
constexpr float kEdgeThicknessMetres = 2;
constexpr float kRoofOpacity = 0.12f;

// Groups come into being with the first thing that names them, so the data needs no list of them.
// Only direct children are looked at, so a thing with the same name inside a group is not mistaken
// for one.
SceneObject& GroupOf(SceneObject& village, const std::string& name) {
    for (SceneObject* group : village.Children()) {
        if (group->name == name) return *group;
    }
    return village.AddChild(name);
}

void Dress(SceneObject& object, const Data& entry) {
    const Data scale = entry["scale"];
    // A table scales each axis by itself, a single number scales evenly, and an entry without a
    // scale keeps its size.
    object.SetLocalScale(scale.IsTable() ? scale.Vector3() : Vec3(scale.Float(1)));
    AddSceneryModel(object, entry["model"].Text());
    if (entry["clip"]) LoopModelClip(object, entry["clip"].Text());
    const bool small = entry["small"].Bool(false);
    for (const auto& renderer : object.Require<ModelInstance>().renderers) {
        // The list can hold empty places, so each is tested before use.
        if (!renderer) continue;
        if (small) renderer->drawDistance = kSmallThingMetres;
        // Shadows are only ever switched off here, so what AddSceneryModel has already switched
        // off stays off. A small thing casts none even where its entry asks for them.
        if (small || !entry["shadows"].Bool(true)) renderer->shadows = ShadowCasting::Off;
    }
}

void AddThing(SceneObject& village, const Data& entry) {
    // An entry without a group ends up in "Props", which is also where AddVillage looks for the
    // signpost.
    const Spot spot = ReadSpot(entry);
    Dress(GroupOf(village, entry["group"].Text("Props")).AddChild(NameOf(entry), spot.position, spot.Rotation()),
          entry);
}

void AddWanderers(SceneObject& village) {
    SceneObject& group = village.AddChild("Wanderers");
    auto& nearOnly = group.Add<DisableDistance>();
    nearOnly.m_Distance = kSmallThingMetres;
    for (const Data& entry : VillageData()["wanderers"].Items()) {
        std::vector<Vec3> nodes;
        for (const Data& node : entry["path"].Items()) nodes.push_back(node.Vector3());
        // The first node is read here, before the list is moved into the spline below, after which
        // it must not be used. A path without nodes fails at this point.
        SceneObject& object = group.AddChild(NameOf(entry), nodes.at(0));
        Dress(object, entry);
        auto& follower = object.Add<FollowSpline>();
        follower.spline = group.AddChild("Path").Add<SplinePath>();
        follower.spline->path = Spline(std::move(nodes), true);
        follower.target = object;
        follower.useConstant = true;
        follower.constant = entry["start"].Float(0);
        // A share of the path per second: a round of 20 seconds gives 0.05. Each entry must give
        // its seconds, and not as zero.
        follower.constantSpeed = 1 / entry["seconds"].Float();
        if (entry["small"]) nearOnly.Targets.emplace_back(object);
    }
}

// Can be called more than once on an object to build a zone of several boxes, as AddFadingRoof
// does. The layer belongs to the object, so the last call decides it for them all.
BoxCollider& AddZone(SceneObject& object, int onLayer, Vec3 centre, Vec3 size) {
    object.layer = onLayer;
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.center = centre;
    box.size = size;
    return box;
}

/// The object stands on the water's surface.
WaterTrigger& AddWaterVolume(SceneObject& object, Vec2 size) {
    // Centred half its depth down, so that the box's top lies at the surface and the rest below
    // it.
    AddZone(object, layer::kWater, {0, -kWaterDepthMetres / 2, 0}, {size.x, kWaterDepthMetres, size.y});
    return object.Add<WaterTrigger>();
}

/// The pond and the stream lie at one level, under one sheet that the banks hide the rest of.
void AddPondAndStream(SceneObject& village) {
    const Spot pond = VillageSpot("pond");
    AddWaterVolume(village.AddChild("Pond", pond.position), pond.size + kBankMetres);
    // Starts as the pond's own extent and grows by each node of the stream, to end as the area
    // that the one sheet must cover.
    Bounds all = Bounds::Around(pond.position, {pond.size.x, 0, pond.size.y});

    SceneObject& stream = village.AddChild("Stream");
    std::vector<Vec3> nodes;
    for (const Data& node : VillageData()["stream"].Items()) {
        // The data gives x and z only. The height is the pond's, which keeps the stream level with
        // it.
        all.Include(nodes.emplace_back(node.Vector2().x, pond.position.y, node.Vector2().y));
    }
    // The reference is to the spline kept in the component, not to a temporary. The nodes are
    // copied into it, since their number is needed below.
    const Spline& path = stream.Add<SplinePath>().path = Spline(nodes);
    const float reach = path.Length() / static_cast<float>(nodes.size());
    // Volumes stand at the middles of equal stretches. A stream of 40 metres with 8 nodes has
    // stretches of 5, centred at 2.5, 7.5 and so on up to 37.5.
    for (float metres = reach / 2; metres < path.Length(); metres += reach) {
        const Spline::Sample sample = path.AtDistance(metres);
        SceneObject& volume = stream.AddChild("Stream Water", sample.position, LookRotation(sample.tangent));
        // Longer than its stretch by kBankMetres, so that neighbours overlap and a bend opens no
        // dry gap. The trigger is told how far along the stream it lies.
        AddWaterVolume(volume, {2 * kBankMetres, reach + kBankMetres}).distance = metres;
    }
    AddWaterSurface(village, all.Center(), Vec2(all.Size().x, all.Size().z) + 2 * kBankMetres);
}

void AddEdge(SceneObject& village) {
    const Data edge = VillageData()["edge"];
    const Vec3 centre = OnGround(edge["x"].Float(), edge["z"].Float());
    const Vec3 radii(edge["wide"].Float(), 0, edge["deep"].Float());
    // Steps of 7.5 degrees round an ellipse, made by stretching a unit circle by the two radii.
    // Corner 48 is a full turn and falls on corner 0, which closes the ring.
    const auto corner = [&](int i) { return centre + radii * (Euler(0, 360.0f * i / kEdgeWalls, 0) * kForward); };
    SceneObject& walls = village.AddChild("Village Edge");
    walls.layer = layer::kPlayerBlocker;
    for (int i = 0; i < kEdgeWalls; ++i) {
        const Vec3 from = corner(i), to = corner(i + 1);
        auto& wall = walls.AddChild("Wall", (from + to) / 2.0f, LookRotation(to - from)).Add<BoxCollider>();
        // The added metre carries each wall half a metre past both its corners, so that the outer
        // sides join up. The height is centred on the ground at the middle, which puts the top 60
        // metres above it.
        wall.size = {kEdgeThicknessMetres, kEdgeHeightMetres, Distance(from, to) + kEdgeThicknessMetres / 2};
        // Moves the thickness outwards, leaving the inner face on the line between the two
        // corners.
        wall.center.x = -kEdgeThicknessMetres / 2;
    }
}

/// The roof's box round the shop's middle, leaving out the awning, which reaches out and hangs lower on the open front
/// only: down to its hem all round, the box caught the camera trailing her along the back wall, under the eaves.
BoxCollider& AddRoofShape(SceneObject& roof, const Mesh& drawn) {
    SceneObject& shape = roof.AddChild("Shape");
    shape.layer = layer::kRoof;
    auto& box = shape.Add<BoxCollider>();
    const Bounds& all = drawn.bounds;
    // Begins at the ridge and comes down to the lowest point of the back half. Points with z above
    // 0 are on the awning's side and are not counted.
    float eaves = all.max.y;
    for (const Vec3& point : drawn.positions)
        if (point.z <= 0) eaves = std::min(eaves, point.y);
    // Twice the shorter of the two sides, as the box is centred on the roof's origin. A roof from
    // -3 to 4.2 gives 6, which drops the 1.2 that sticks out further on one side.
    const auto reach = [](float least, float most) { return 2 * std::min(-least, most); };
    box.size = {reach(all.min.x, all.max.x), all.max.y - eaves, reach(all.min.z, all.max.z)};
    box.center = {0, (all.max.y + eaves) / 2, 0};
    return box;
}

/// What is drawn or solid below a thing, in the thing's own frame.
Bounds InOwnFrame(const SceneObject& thing, const SceneObject& part, const Bounds& bounds) {
    // Read from right to left: out of the part's frame into the world, then into the thing's
    // frame. Boxes of differently turned parts can then be joined in one.
    return bounds.Transformed(glm::inverse(thing.WorldMatrix()) * part.WorldMatrix());
}

/// The space under a home's roof, over its walls, which the camera keeps out of: risen over the walls, it came in at
/// a gable end and sat in the tiles, which then covered a third of the picture and hid her. Under the eaves, beside a
/// wall, it may still trail her.
void AddRoofOverWalls(SceneObject& home) {
    Bounds walls, drawn;
    // The roof's slopes stop the camera by themselves; its gable ends are open to it.
    for (const BoxCollider* solid : home.GetAllInChildren<BoxCollider>())
        if (solid->Owner().name == "Solid")
            walls.Include(InOwnFrame(home, solid->Owner(), Bounds::Around(solid->center, solid->size)));
    // Whatever the home draws is counted, so the highest mesh sets the top, and the width takes in
    // the overhang.
    for (const MeshRenderer* renderer : home.GetAllInChildren<MeshRenderer>())
        if (renderer->mesh) drawn.Include(InOwnFrame(home, renderer->Owner(), renderer->mesh->bounds));
    // Without solid walls, or with nothing drawn above them, there is no space to fill, and the
    // box would have no height or a negative one.
    if (walls.Empty() || drawn.max.y <= walls.max.y) return;
    SceneObject& shape = home.AddChild("Roof Shape");
    shape.layer = layer::kRoof;
    auto& box = shape.Add<BoxCollider>();
    // Spans from the top of the walls to the top of what is drawn: walls up to 3 and a roof up to
    // 5 give a box 2 high, centred at 4.
    box.center = {drawn.Center().x, (walls.max.y + drawn.max.y) / 2, drawn.Center().z};
    box.size = {drawn.Size().x, drawn.max.y - walls.max.y, drawn.Size().z};
}

/// So that the camera can follow the player in, and see her where she flies up into the roof itself, which would
/// otherwise fill the picture with its flat underside.
void AddFadingRoof(SceneObject& shop) {
    SceneObject& top = shop.Require("Roof");
    auto& roof = top.Require<MeshRenderer>();
    const Vec3 size = roof.mesh->bounds.Size();
    SceneObject& inside = shop.AddChild("Inside");
    // A metre in from the roof's edge on each side, so that standing under the eaves does not
    // count as being inside.
    AddZone(inside, layer::kTrigger, {0, size.y / 2, 0}, {size.x - 2, size.y, size.z - 2});
    // The mesh's bounds are in the roof's frame, while the zone stands in the shop's, so they are
    // carried over first. This second box covers the roof's own space.
    const Bounds tiles = InOwnFrame(shop, top, roof.mesh->bounds);
    AddZone(inside, layer::kTrigger, tiles.Center(), tiles.Size());
    auto& trigger = inside.Add<OpacityTrigger>();
    trigger.Bottle = roof;
    // The roof's present material is kept as the opaque one, so this must be read before anything
    // replaces it.
    trigger.m_Opaque = roof.material;
    trigger.m_Transparent = Material::Toon(kWhite.WithAlpha(kRoofOpacity));
    trigger.outsideShape = AddRoofShape(top, *roof.mesh);
}

/// Petals drift down from the blossom trees that the player is near.
void AddFallingPetals(SceneObject& village) {
    SceneObject& trees = village.Require("Trees");
    // One component on the group switches the petals of the whole wood, tree by tree, through its
    // list of targets.
    auto& nearOnly = trees.Add<DisableDistance>();
    nearOnly.m_Distance = kPetalMetres;
    for (SceneObject* tree : trees.Children()) {
        // Goes by the node's name, not its model: a blossom tree given another name sheds no
        // petals.
        if (tree->name != "tree_blossom") continue;
        auto& petals = tree->AddChild("Falling Petals", {0, 3.2f, 0}).Add<ParticleSystem>();
        petals.material = ParticleMaterial(ParticleSprite::Petal);
        petals.palette = {Color::Hex(0xffc2d8), Color::Hex(0xffe0ea)};
        petals.shape = {.kind = EmitterShape::Kind::Box, .size = {3.6f, 0.3f, 3.6f}};
        // With a life of 8 seconds, that makes about 20 petals in the air under each tree.
        petals.rate = 2.5f;
        petals.startLifetime = 8;
        // They start at rest, so that only the acceleration, drag and turbulence below carry them.
        petals.startSpeed = 0;
        petals.startSize = {0.08f, 0.12f};
        petals.startRotation = {0, 360};
        petals.startSpin = {-120, 120};
        petals.acceleration = {0.3f, -0.6f, 0.15f};
        petals.drag = 1;
        petals.turbulence = 0.4f;
        nearOnly.Targets.emplace_back(petals.Owner());
    }
}

void AddCullZones(SceneObject& village) {
    SceneObject& zones = village.AddChild("Cull Zones");
    zones.Add<CullZoneManager>();
    zones.SetActive(false);

    const Spot cafe = VillageSpot("cafe");
    SceneObject& indoors = zones.AddChild("Cafe Zone", cafe.position, cafe.Rotation());
    auto& zone = indoors.Add<CullZone>();
    // Centred at 3 and 7 high, the box runs from 0.5 below the café's floor level to 6.5 above it.
    zone.box = AddZone(indoors, layer::kTrigger, {0, 3, 0}, {cafe.size.x, 7, cafe.size.y});
    // The box serves as the zone's shape and is kept out of the physics, as in AddPlayerZone.
    zone.box->SetEnabled(false);
    // These groups exist only once the listed things have been placed, so the zones are added
    // after them.
    zone.objects = {village.Require("Flowers"), village.Require("Shore"), village.Require("Distance")};
}

}  // namespace

bool UnderTheLand(Vec3 point) {
    constexpr float kDeepestFootingMetres = 0.5f;
    // Half a metre of leeway: a point 0.4 below the ground is not yet under the land, one 0.5
    // below is.
    return point.y - OnGround(point.x, point.z).y <= -kDeepestFootingMetres;
}

bool WithinVillage(Vec3 point) {
    const Data edge = VillageData()["edge"];
    // Offsets as shares of the ellipse's radii, so that a length of 1 is its rim. A point at 0.6
    // of the one and 0.8 of the other lies exactly there and counts as outside.
    const Vec2 share{(point.x - edge["x"].Float()) / edge["wide"].Float(),
                     (point.z - edge["z"].Float()) / edge["deep"].Float()};
    if (Length(share) >= 1 || UnderTheLand(point)) return false;
    // Half the walls' height, as they reach equally far up and down from the ground at the middle.
    return point.y - OnGround(point.x, point.z).y < kEdgeHeightMetres / 2;
}

void AddLand(Scene& scene) {
    SceneObject& land = scene.Add("Terrain");
    land.layer = layer::kTerrain;
    // Drawn ground and solid ground share this one piece of data, so that what is seen is what is
    // stood on.
    const auto data = LoadTerrain(kTerrainName);
    land.Add<Terrain>(data).pixelError = kGroundErrorPixels;
    land.Add<TerrainCollider>().terrain = data;

    Vec3 middle = data->origin + data->size / 2.0f;
    // Only x and z come from the terrain's middle; the height is the sea's own.
    middle.y = VillageData()["sea"].Float();
    AddWaterSurface(scene.Add("Sea"), middle, Vec2(kSeaMetres));
}

void AddSceneryAround(Scene& scene, Vec3 centre, float metres) {
    SceneObject& scenery = scene.Add("Scenery");
    // Measured in full, height included, whereas SceneryModels compares x and z alone. A thing
    // exactly at the distance is left out by both.
    for (const Data& entry : VillageData()["things"].Items())
        if (Distance(ReadSpot(entry).position, centre) < metres) AddThing(scenery, entry);
}

std::vector<std::string> SceneryModels(Vec2 centre, float metres) {
    // The set drops repeats and sorts the names, so the result does not depend on the order of the
    // data.
    std::set<std::string> models;
    for (const Data& entry : VillageData()["things"].Items())
        if (Distance(Vec2(entry["x"].Float(), entry["z"].Float()), centre) < metres)
            models.insert(entry["model"].Text());
    return {models.begin(), models.end()};
}

void AddVillage(World& world) {
    SceneObject& village = world.scene.Add("Heart Village");
    for (const Data& entry : VillageData()["things"].Items()) AddThing(village, entry);
    // Both shops must be among the listed things, each with a child named "Roof".
    for (const char* shop : {"Shop general", "Shop clothes"}) AddFadingRoof(village.Require(shop));
    for (SceneObject* building : village.Require("Buildings").Children())
        if (building->name.starts_with("Home")) AddRoofOverWalls(*building);
    AddSignpostCard(village.Require("Props").Require("signpost"));
    AddWanderers(village);
    AddFallingPetals(village);
    AddPondAndStream(village);
    AddEdge(village);
    AddCullZones(village);
}

}  // namespace mirelo
