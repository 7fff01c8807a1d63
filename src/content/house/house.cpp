/*
 * Builds the café as an enterable house and hangs everything that belongs to it from one root.
 * AddHouse fills an EnterHouse step by step: switched-off boxes that mark the yard and the
 * building, three furniture areas, the cut-away, the stairs guide and the yard's navigation. The
 * order matters towards the end: the cut-away comes before PrepareFurniture, which takes its
 * material, and PrepareFurniture sets the furniture builder before Furnish places the pieces
 * listed in house.lua. The hub's player and camera and the village's named objects have to exist
 * beforehand.
 */
#include "content/house/house.h"

#include "content/audio/music.h"
#include "content/house/cutaway.h"
#include "content/house/pieces.h"
#include "content/world/navigation.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/room.h"
#include "engine/render/texture.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/items/house/stairs_guide.h"
#include "game/items/item_database.h"
#include "game/layers.h"
#include "game/player/camera/doorway.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/see_through.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kBelowGroundMetres = 1;
constexpr float kBoxHeightMetres = 8;
constexpr float kEavesMetres = 6;
constexpr float kWallMetres = 0.25f;
// A height over the café's own spot, not over the world's zero, since its marker is a child of the
// house's root.
constexpr float kUpstairsFromMetres = 2.55f;
// Of the way from the room's middle to the door: the point that the view leans towards lies a step inside it.
constexpr float kViewTowardsDoorShare = 0.85f;

/// A box that only answers whether a point is in it.
BoxCollider& AddBounds(SceneObject& root, const char* name, const Spot& spot, float margin) {
    SceneObject& object = root.AddChild(name);
    object.SetPose(spot.position, spot.Rotation());
    auto& box = object.Add<BoxCollider>();
    // A spot's size lies flat on the ground, so its y becomes the box's z. The margin counts twice
    // because it is added on both sides.
    box.size = {spot.size.x + 2 * margin, kBoxHeightMetres, spot.size.y + 2 * margin};
    // The middle lies 8 / 2 - 1 = 3 metres up, so the box reaches from 1 metre below the spot to 7
    // metres above it.
    box.center = kUp * (kBoxHeightMetres / 2 - kBelowGroundMetres);
    box.SetEnabled(false);
    return box;
}

/// Its pieces fade where they hide the player, as a shop's fittings do.
SceneObject& AddArea(SceneObject& furniture, const std::string& name, SeeThrough& view) {
    SceneObject& area = furniture.AddChild(name + " Furniture");
    auto& combiner = area.Add<MeshCombinerRuntime>();
    combiner.parentOfObjectsToCombine = area;
    // A sibling of the area rather than a child, so that what must stay separate is not below the
    // object whose children are combined.
    combiner.nonCombine = furniture.AddChild(name + " Separate Pieces");
    for (SceneObject* room : {&area, combiner.nonCombine.Get()}) {
        view.rooms.emplace_back(room);
        // Redrawing changes what stands in a room, so the view measures it again. The handler
        // copies the room's pointer, as the loop variable is gone after each pass.
        combiner.OnRedrawn.Wire(view, [&view, room] { view.Refit(*room); });
    }
    return area;
}

// Changes the given material in place, so whatever else draws with it gets the palette too.
void PrepareFurniture(World& world, const MaterialPtr& furnitureMat) {
    const auto palette = LoadImage("palette");
    furnitureMat->name = "Furniture";
    // Point filtering keeps neighbouring colours of the palette from running into each other.
    furnitureMat->SetMainTexture(Texture::FromImage(*palette, TextureFilter::Point));
    // A recoloured piece points at the very corner of its texel.
    furnitureMat->SetVector("_MainTex_ST", Vec4(1, 1, 0.25f / palette->width, 0.25f / palette->height));
    furnitureMat->SetFloat("_Unlit", 0.25f);

    // One radio player is made here and shared by the pieces built through this kit. The builder
    // below holds its own copy of the kit, which therefore outlives this call.
    const FurnitureKit kit{furnitureMat, AddMusic(world.scene.Require("Audio"), "radio_pillow")};
    ItemDatabase().SetBuilder(ItemType::Furniture,
                              [kit](SceneObject& root, const Item& item) { BuildFurniture(root, item, kit); });
}

/// Without a spot, the pieces stand on the ground.
void Furnish(SceneObject& area, const char* name, const char* floorSpot) {
    // A row holds the item's name, its two ground coordinates, its turn about the upright axis
    // and, if wanted, a height. A missing height counts as 0.
    for (const Data& row : Data::Load("house.lua")[name].Items()) {
        const auto item = ItemDatabase().getItemByName(row[0].Text());
        if (!item) row.Fail("no such item");
        Vec3 place = OnGround(row[1].Float(), row[2].Float());
        // Indoors the floor's height replaces the ground's. The row's height is added afterwards,
        // so 0.8 puts a piece 0.8 metres above that floor, as on a table.
        if (floorSpot) place.y = VillageSpot(floorSpot).position.y;
        item->itemModel.Instantiate(place + kUp * row[4].Float(0), AngleAxis(row[3].Float(), kUp), &area);
    }
}

void AddYardNavigation(SceneObject& root, const Bounds& yard) {
    auto& surface = root.Add<NavMeshSurface>();
    surface.ownsTiles = false;
    surface.layers = layer::kScenery;
    surface.bounds = NavigationBounds();
    // Narrows only x and z to the yard; the height stays that of the whole navigation bounds.
    for (const int axis : {0, 2}) {
        surface.bounds.min[axis] = yard.min[axis];
        surface.bounds.max[axis] = yard.max[axis];
    }
}

/// Wisps that drift through the yard.
ParticleSystem& AddFog(SceneObject& root) {
    const Spot yard = VillageSpot("cafe.yard");
    SceneObject& object = root.AddChild("Yard Fog");
    object.SetPosition(yard.position + kUp);
    auto& fog = object.Add<ParticleSystem>();
    fog.material = ParticleMaterial(ParticleSprite::Dot);
    fog.shape = {.kind = EmitterShape::Kind::Box, .size = {yard.size.x, 1.5f, yard.size.y}};
    fog.rate = 6;
    // At 6 a second, each living 3 seconds, about 18 wisps drift at once.
    fog.startLifetime = 3;
    fog.startSpeed = 0.15f;
    fog.startSize = {0.04f, 0.08f};
    fog.turbulence = 0.2f;
    // Clear at both ends, so that no wisp pops in or out; the fullest point comes after 0.4 * 3 =
    // 1.2 seconds.
    fog.colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.4f, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}};
    return fog;
}

/// Both storeys, to just short of the walls' outer faces.
Bounds Inside(const Spot& cafe) {
    // Adds 0.98 * 0.25 = 0.245 metres on each side: a café 8 metres wide reaches 4.245 metres from
    // its middle, 5 millimetres short of the outer face.
    const Vec2 reach = cafe.size / 2.0f + 0.98f * kWallMetres;
    const Vec3 half(reach.x, 0, reach.y);
    return {cafe.position - half - kUp, cafe.position + half + kUp * kEavesMetres};
}

/// Over the flight and the landing from its head to the wall beyond.
void AddStairsGuide(SceneObject& stairs) {
    constexpr float kBeyondHeadMetres = 1.5f;  // to the wall
    constexpr float kWidthMetres = 1.4f;
    constexpr float kOverHeadMetres = 2;
    constexpr float kUnderFootMetres = 0.3f;
    SceneObject& head = stairs.Require("Head");
    SceneObject& footing = stairs.Require("Foot");
    const Vec3 foot = footing.Position(), top = head.Position();
    // Flattened first, so distances along it are measured on the floor. Foot and head must not
    // stand straight above each other, or there is no direction to normalise.
    const Vec3 wayUp = Normalized(Flat(top - foot));
    Vec3 wallSide = Flat(top - VillageSpot("cafe").position);
    // Taking away the part along the flight leaves the direction square to it, away from the
    // café's middle. With the way up along x and the head at (3, 0, 2) from the middle, (0, 0, 2)
    // remains and becomes (0, 0, 1).
    wallSide = Normalized(wallSide - wayUp * Dot(wallSide, wayUp));

    const Vec3 from = foot - kUp * kUnderFootMetres, to = top + wayUp * kBeyondHeadMetres + kUp * kOverHeadMetres;
    // The furniture cursor finds this box by its name, so the two must change together.
    SceneObject& area = stairs.AddChild("Guided Way");
    area.SetPosition((from + to) / 2.0f);
    auto& box = area.Add<BoxCollider>();
    // The area turns with the stairs, so the flight has to run along the stairs' own x axis for
    // this length to follow it.
    box.size = {Length(Flat(to - from)), to.y - from.y, kWidthMetres};
    box.SetEnabled(false);
    auto& guide = stairs.Add<StairsGuide>();
    guide.bounds = box;
    guide.foot = footing;
    guide.head = head;
    guide.wayUp = wayUp;
    guide.wallSide = wallSide;
    guide.sideWallMetres = kWidthMetres / 2;
    guide.endWallMetres = kBeyondHeadMetres;
    // Measured from the foot along the flight only; how far the rail stands to the side does not
    // count.
    guide.openMetres = Dot(Flat(stairs.Require("Rail Foot").Position() - foot), wayUp);
    guide.newelMetres = Dot(Flat(stairs.Require("Newel").Position() - foot), wayUp);
}

// Walking to the door, the view leans towards it, which would otherwise stay behind the lens looking in from the
// front: from the far corners the way out shows.
void DrawViewTowardsDoor(my_Cam& cam, const SceneObject& house, const SceneObject& jamb) {
    // The jamb stands at one edge of the opening, so half the doorway's width along its right
    // gives the middle.
    const Vec3 opening = jamb.Position() + jamb.Right() * (jamb.Require<Doorway>().size.x / 2);
    // With the door 5 metres from the house's middle, the view leans 4.25 metres towards it.
    cam.cafeOffset = Flat(opening - house.Position()) * kViewTowardsDoorShare;
}

}  // namespace

void AddHouse(World& world) {
    const Spot cafe = VillageSpot("cafe");
    SceneObject& root = world.scene.Add("House", cafe.position, cafe.Rotation());
    auto& house = root.Add<EnterHouse>();
    world.hub.m_House = house;
    house.root = root;
    house.yardBounds = AddBounds(root, "Yard Bounds", VillageSpot("cafe.yard"), 0);
    for (const Spot& gate : VillageSpots("cafe.gate")) {
        SceneObject& way = root.AddChild("Yard Gate");
        way.SetPose(gate.position, gate.Rotation());
        house.yardGates.emplace_back(way);
    }
    house.houseBounds = AddBounds(root, "House Bounds", cafe, kWallMetres);
    house.upstairsHeight = root.AddChild("Upstairs Height", kUp * kUpstairsFromMetres);
    house.m_Fog = AddFog(root);
    root.Add<Room>().bounds = Inside(cafe);

    SceneObject& furniture = root.AddChild("Furniture");
    world.hub.m_Player->furnitureParent = furniture;
    auto& view = world.scene.Require("Heart Village").Require<SeeThrough>();
    house.BottomFurniture = AddArea(furniture, "Ground Floor", view);
    house.TopFurniture = AddArea(furniture, "Upper Floor", view);
    house.YardFurniture = AddArea(furniture, "Yard", view);
    house.TopFurniture->Require<MeshCombinerRuntime>().hidden = true;
    AddCutaway(house);
    DrawViewTowardsDoor(*world.hub.m_Cam, root, world.scene.Require("Cafe Door"));
    AddStairsGuide(world.scene.Require("Cafe").Require("Stairs"));
    // The yard's box is switched off, but its bounds can still be read.
    AddYardNavigation(root, house.yardBounds->WorldBounds());

    // With the material that the top plane cuts, the hidden upper floor throws no shadows into the room below.
    PrepareFurniture(world, house.cutplanes->cutawayMat);
    Furnish(*house.BottomFurniture, "Ground Floor", "cafe");
    Furnish(*house.TopFurniture, "Upper Floor", "cafe.upstairs");
    Furnish(*house.YardFurniture, "Yard", nullptr);
}

}  // namespace mirelo
