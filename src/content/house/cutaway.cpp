#include "content/house/cutaway.h"

#include <array>

#include "content/world/village.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/scene/scene.h"
#include "game/items/house/cutaway/clear_of_near_plane.h"
#include "game/items/house/cutaway/cut_door.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/cutaway/cutaway_near_plane.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/cutaway/indoor_view.h"
#include "game/items/house/cutaway/multi_cafe.h"
#include "game/items/house/cutaway/set_oblique_frustrum.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/against_walls.h"
#include "game/player/camera/doorway.h"

namespace mirelo {
namespace {

// Heights over the floor, in metres.
constexpr float kKneeHeight = 0.52f;
constexpr float kUnderCeiling = 3.05f;
constexpr float kUnderRoof = 2.5f;
constexpr float kClearOfRoof = 12;
constexpr float kEavesDrop = 1.5f;
/// Over the first stretch of the climb the cut keeps under the upper floor: drawn, the floor beyond the stairs' foot
/// would stand between her and the camera behind her.
constexpr float kClimbBeforeRising = 1.2f;
/// The view dims for a blink as the upper floor's things come into view or leave it, at the height that parts the
/// storeys, clear this share of the climb before and after: the floor she comes to shows at once.
constexpr float kDarkestFade = 0.6f;
constexpr float kFadeBefore = 0.06f;
constexpr float kFadeAfter = 0.05f;

MaterialPtr CuttingTwin(const Material& whole) {
    MaterialPtr cut = whole.Clone();
    cut->shader = Material::Create("cutaway")->shader;
    cut->state.cull = Cull::Off;
    return cut;
}

void AddPieces(CutawayPart& part, SceneObject& object) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include))
        part.pieces.push_back({renderer, renderer->material, CuttingTwin(*renderer->material)});
}

/// A lid for each of the part's marker boxes of that name.
void AddCaps(CutawayPart& part, std::string_view marker, Color color) {
    const Vec3 overhang{0.05f, 0, 0.05f};
    const MaterialPtr paint = Material::Toon(color);
    for (const SceneObject* box : std::vector(part.Owner().Children())) {
        if (box->name != marker) continue;
        const Vec3 size = box->LocalScale();
        SceneObject& lid = part.Owner().AddChild("Lid", box->LocalPosition(), box->LocalRotation());
        lid.SetLocalScale(Flat(size) + overhang + kUp * 0.06f);
        lid.Add<MeshRenderer>(CubeMesh(), paint).outlineGroup = part.planes->Id().slot;
        lid.SetActive(false);
        part.caps.push_back({lid, box->Position().y - size.y / 2, box->Position().y + size.y / 2});
    }
}

/// Cut down with its wall, the door showed its hollow inside and read as a plank lying on the floor: a lid of its own
/// colour stands on the cut, and turns with it, while the cut is below its arch.
void AddDoorLid(CutawayPart& wall, SceneObject& door, Vec2 size) {
    // The leaf's inset from the doorway's width, and its thickness, as the model has them.
    constexpr float kInsetMetres = 0.02f;
    constexpr float kThickMetres = 0.08f;
    constexpr float kOverhangMetres = 0.02f;
    constexpr float kLidMetres = 0.06f;
    const MeshRenderer& leaf = *door.GetInChildren<MeshRenderer>(Inactive::Include);
    SceneObject& lid = door.AddChild("Lid");
    lid.SetLocalScale({size.x - kInsetMetres + kOverhangMetres, kLidMetres, kThickMetres + kOverhangMetres});
    lid.Add<MeshRenderer>(CubeMesh(), Material::Toon(Color::Hex(0xa08ae0))).outlineGroup = leaf.OutlineGroup();
    lid.SetActive(false);
    const float bottom = door.Parent()->Position().y;
    wall.caps.push_back({lid, bottom, bottom + size.y - size.x / 2});
    auto& cut = door.Add<CutDoor>();
    cut.wall = wall;
    cut.hinge = door.Parent();
    cut.top = bottom + size.y;
}

CutawayPart& AddPart(SceneObject& object, CutPlanesControl& planes) {
    auto& part = object.Add<CutawayPart>();
    part.planes = planes;
    AddPieces(part, object);
    return part;
}

CutawayPart& AddWall(SceneObject& wall, CutPlanesControl& planes) {
    const Spot room = VillageSpot("cafe");
    const Vec3 out = wall.Forward();
    CutawayPart& part = AddPart(wall, planes);
    part.outwards = {room.position + out * Vec3(room.size.x, 0, room.size.y) / 2.0f, out};
    part.lowBesideHer = true;
    for (Collider* solid : wall.GetAllInChildren<Collider>()) part.solids.emplace_back(solid->Owner());
    AddCaps(part, "Solid", Color::Hex(0xe97f98));
    return part;
}

/// The furniture hung on the wall is cut with it.
void LeanOn(FurnitureAgainstWalls& furniture, CutawayPart& wall, int slot) {
    wall.furnitureSlot = slot;
    furniture.walls.emplace_back(wall);
}

void AddStairs(SceneObject& stairs, CutPlanesControl& planes) {
    constexpr float kStepMetres = 0.15f;
    const SceneObject& block = stairs.Require("Cap");
    const Vec3 out = -stairs.Forward();
    CutawayPart& part = AddPart(stairs, planes);
    part.outwards = {block.Position(), out};
    part.aboveTopPlane = 2;
    part.standsAbove = VillageSpot("cafe").position.y + kStepMetres;
    AddCaps(part, "Cap", Color::Hex(0xf3d4ae));
    // The wall under the landing backs onto the back wall: seen over that, its door and pictures hung on nothing.
    SceneObject& under = stairs.Require("Under Landing");
    const auto onIt = under.GetAllInChildren<MeshRenderer>(Inactive::Include);
    std::erase_if(part.pieces, [&](const CutawayPart::Piece& piece) {
        return std::ranges::find(onIt, piece.renderer.Get()) != onIt.end();
    });
    AddPieces(stairs.Parent()->Require("WallBack").Require<CutawayPart>(), under);
}

CutPlanesControl& AddPlanes(SceneObject& root) {
    const Spot room = VillageSpot("cafe");
    const float floor = room.position.y;
    const float storey = VillageSpot("cafe.upstairs").position.y - floor;
    auto& planes = root.Add<CutPlanesControl>();
    planes.cutawayMat = Material::Create("cutaway");
    planes.transitionTime = 0.3f;
    planes.playerBottomY = floor + kClimbBeforeRising;
    planes.playerTopY = floor + storey - 0.05f;
    planes.BottomPosLow = kUp * kKneeHeight;
    planes.BottomPosHigh = kUp * (storey + kKneeHeight);
    planes.TopPosLow = kUp * kUnderCeiling;
    planes.TopPosHigh = kUp * (storey + kUnderRoof);
    planes.PlanesActivePos = kUp * kClearOfRoof;
    planes.ActiveTransition = 1;
    planes.CutPlanes = root.AddChild("Cut Planes", planes.PlanesActivePos);
    planes.TopPlane = planes.CutPlanes->AddChild("Top Plane", planes.TopPosLow);
    planes.BottomPlane = planes.CutPlanes->AddChild("Bottom Plane", planes.BottomPosLow);
    return planes;
}

/// Where the player counts as on the stairs.
BoxCollider& AddFlightBounds(SceneObject& stairs) {
    auto& bounds = stairs.Require("Flight").Add<BoxCollider>();
    bounds.SetEnabled(false);
    return bounds;
}

void AddStairsFade(IndoorView& view, SceneObject& stairs, const EnterHouse& house) {
    view.stairsBounds = stairs.Require("Flight").Require<BoxCollider>();

    auto& fade = stairs.Add<MultiCafe>();
    view.stairs = fade;
    fade.player = stairs.GetScene().Require("Player");
    fade.bottom = stairs.Require("Foot");
    fade.top = stairs.Require("Head");
    // Both storeys share this one flight, so its middle is also the other floor's matching point.
    fade.halfway = fade.teleTarget =
        stairs.AddChild("Middle", Lerp(fade.bottom->LocalPosition(), fade.top->LocalPosition(), 0.5f));
    const float at = InverseLerp(fade.bottom->Position().y, fade.top->Position().y, house.upstairsHeight->Position().y);
    fade.fadeCurve = {{at - kFadeBefore, 0}, {at, kDarkestFade}, {at + kFadeAfter, 0}};
}

/// From outside, what stands before the room is not drawn while the house is open.
void AddNearPlane(IndoorView& view, SceneObject& root) {
    Scene& scene = root.GetScene();
    auto& oblique = scene.Require("Main Camera").Add<SetObliqueFrustrum>();
    oblique.SetEnabled(false);
    auto& plane = root.AddChild("Cut-away Near Plane").Add<CutawayNearPlane>();
    plane.view = view;
    plane.oblique = oblique;
    oblique.plane = plane.Owner();
    auto& clear = plane.Owner().Add<ClearOfNearPlane>();
    clear.oblique = oblique;
    SceneObject& village = scene.Require("Heart Village");
    for (const char* group : {"Trees", "Props"})
        for (SceneObject* thing : village.Require(group).Children()) clear.scenery.emplace_back(thing);
}

}  // namespace

void AddCutaway(EnterHouse& house) {
    CutPlanesControl& planes = AddPlanes(*house.root);
    house.cutplanes = planes;

    const Scene& scene = house.Owner().GetScene();
    SceneObject& cafe = scene.Require("Cafe");
    // Seen from upstairs, the ground floor opens too, as a doll's house does.
    const float groundKnee = VillageSpot("cafe").position.y + kKneeHeight;
    auto& groundWalls = house.BottomFurniture->Add<FurnitureAgainstWalls>();
    auto& upperWalls = house.TopFurniture->Add<FurnitureAgainstWalls>();
    SceneObject& stairs = cafe.Require("Stairs");
    BoxCollider& flight = AddFlightBounds(stairs);
    constexpr std::array kSides{"Front", "Back", "Left", "Right"};
    constexpr std::string_view kStairsSide = "Back";
    for (int side = 0; side < static_cast<int>(kSides.size()); ++side) {
        CutawayPart& ground = AddWall(cafe.Require(std::string("Wall") + kSides[side]), planes);
        ground.sinksTo = groundKnee;
        LeanOn(groundWalls, ground, side);
        CutawayPart& upper = AddWall(cafe.Require(std::string("Upper") + kSides[side]), planes);
        LeanOn(upperWalls, upper, kSides.size() + side);
        if (kSides[side] == kStairsSide) ground.flight = upper.flight = flight;
    }
    AddStairs(stairs, planes);
    house.stairsFoot = stairs.Require("Foot");
    house.stairsHead = stairs.Require("Head");
    // The bell's mat lies across the doorway.
    house.doorway = scene.Require("Cafe Door/Door Bell");
    AddPart(cafe.Require("UpperFloor"), planes).opening = {flight, VillageSpot("cafe.upstairs").position.y,
                                                           house.upstairsHeight->Position().y};
    AddPart(cafe.Require("Roof"), planes).aboveTopPlane = -kEavesDrop;
    SceneObject& door = scene.Require("Cafe Door");
    CutWithWall(door, "WallFront");
    AddDoorLid(cafe.Require("WallFront").Require<CutawayPart>(), door.Require("Door"), door.Require<Doorway>().size);

    auto& view = house.Owner().Add<IndoorView>();
    view.house = house;
    view.doorway = door.Require<Doorway>();
    AddStairsFade(view, stairs, house);
    AddNearPlane(view, *house.root);
}

void CutWithWall(SceneObject& object, std::string_view wall) {
    AddPieces(object.GetScene().Require("Cafe").Require(wall).Require<CutawayPart>(), object);
}

}  // namespace mirelo
