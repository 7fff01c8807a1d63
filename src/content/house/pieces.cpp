/*
 * Turns an item's model into a piece of furniture: a solid box, a mesh in the shared furniture
 * material and the extras that the model's named nodes ask for. BuildFurniture prepares the
 * PickUpItem and the collider, then hands each node to AddMarked, which picks a helper by the
 * node's name. AddPerches goes through the nodes again on its own, because its link check is added
 * once for the whole piece. An item without a palette mesh leaves early with its plain model, and
 * its nodes add nothing.
 */
#include "content/house/pieces.h"

#include <algorithm>

#include "content/audio/emitters.h"
#include "content/things/fixtures.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "game/animals/care/animal_bed.h"
#include "game/animals/waypoint.h"
#include "game/items/house/bed.h"
#include "game/items/house/furnishing/furniture_piece.h"
#include "game/items/house/radio_speaker.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/people/npcs/off_mesh_link_check.h"
#include "game/people/quests/quest_pointers.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/audio/random_audio.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// What follows the prefix is the action itself: "Zone Sleep" gives "Sleep".
constexpr std::string_view kZonePrefix = "Zone ";
// Over the sleeper's place, about as close over the bed as a villager's is over her head.
constexpr float kBedPointerMetres = 0.4f;

// A node named "Solid" sets the box by its position and scale; without one, the bounds of the
// whole model serve.
Bounds SolidOf(const Model& model) {
    // Boxes stand clear of the floor, so that a carried piece catches on no doorstep.
    constexpr float kClearanceMetres = 0.08f;
    constexpr float kLeastHeightMetres = 0.04f;
    const auto marker = std::ranges::find(model.nodes, "Solid", &ModelNode::name);
    Bounds box = marker == model.nodes.end() ? model.bounds : Bounds::Around(marker->position, marker->scale);
    box.min.y = std::max(box.min.y, kClearanceMetres);
    // Raising the bottom could put it above the top of something flat. A rug from 0 to 0.02 gets a
    // bottom of 0.08 and so a top of 0.12, which keeps the box from turning inside out.
    box.max.y = std::max(box.max.y, box.min.y + kLeastHeightMetres);
    return box;
}

void AddFrontArrow(PickUpItem& piece, const Bounds& box) {
    // A bench with several seats comes here once for each, but needs one arrow.
    if (piece.furnitureHint) return;
    // A piece's front is its forward side, so the arrow lies 0.12 metres past the box there.
    piece.furnitureHint = SpawnModel(piece.Owner(), "furniture/front_arrow", kForward * (box.max.z + 0.12f));
    piece.furnitureHint->SetActive(false);
}

/// What is not merged with the piece, and shows only from nearby.
SceneObject& DisplayOf(PickUpItem& piece) {
    piece.unparentDisplay = true;
    // Made when first needed, then shared, so a lamp and a spray on the same piece hang from one
    // object.
    if (!piece.display) piece.display = piece.Owner().AddChild("Display");
    return *piece.display;
}

void AddBed(SceneObject& root, Vec3 sleeper, const Bounds& box) {
    SceneObject& object = root.AddChild("Sleeper", sleeper);
    object.tag = tag::kUseObject;
    // As large as the piece's solid box, but placed round the sleeper's spot rather than round the
    // box's own middle.
    AddTriggerBox(object, box.Size());
    auto& bed = object.Add<Bed>();
    bed.NPCUseable = false;
    bed.nearAtItsEdge = true;
    bed.posSpeed = 1;
    bed.turnSpeed = 10;
    ReactiveAudio& sound = AddEmitter(object, "Objects");
    bed.OnUse.Wire(sound, [&sound] { sound.PlayRandom("Rustle"); });
    bed.OnStop.Wire(sound, [&sound] { sound.PlayRandom("Rustle"); });
    // A quest that asks for sleep points here, though not while the bed is slept in.
    auto& pointer = object.Add<TargetMarker>();
    pointer.worldOffset = kUp * kBedPointerMetres;
    pointer.icon = "icons/bed";
    pointer.showsTheWay = true;
    // PointedTo is called once, here; what it returns is asked again at each check. The captured
    // "bed" is the object, not the Bed component above. The player is tested first because there
    // may be none.
    pointer.relevant = [wanted = PointedTo("Bed"), bed = Ref(&object)] {
        const char_controller* player = MireloGlobal::player();
        return player && player->Roaming() && !OfferedByPrompt(*bed) && wanted();
    };
    // The sleeper needs a BlendShapeAnimator on it or below it, since the result is used without a
    // test. The face returns to "Default" after 3 seconds, even if the sleeper is still lying
    // down.
    bed.OnUse.Wire(bed, [](SceneObject& sleeper) {
        constexpr float kDozeSeconds = 3;
        BlendShapeAnimator& face = *sleeper.GetInChildren<BlendShapeAnimator>();
        face.SetExpression("Sleep");
        face.After(kDozeSeconds, [&face] { face.SetExpression("Default"); });
    });
}

void AddLamp(SceneObject& object) {
    auto& light = object.Add<PointLight>();
    light.onlyAtNight = true;
    light.range = 3.5f;
}

void AddSpray(SceneObject& object) {
    // Turns the object's forward side upwards, so that the cone sprays up instead of out of the
    // front.
    object.SetLocalRotation(LookRotation(kUp, kForward));
    auto& water = object.Add<ParticleSystem>();
    water.material = ParticleMaterial(ParticleSprite::Dot);
    water.palette = {Color::Hex(0x8fd3f0), Color::Hex(0xe4f8ff)};
    water.shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.02f, .angle = 16};
    water.rate = 50;
    water.startSpeed = {1.5f, 1.9f};
    water.startSize = {0.03f, 0.06f};
    water.startLifetime = 0.9f;
    // Pulls the drops back down. One that starts straight up at 1.5 metres a second rises 1.5 *
    // 1.5 / (2 * 6), about 0.19 metres, and is level with the nozzle again after 0.5 seconds, so
    // it falls past it before its 0.9 seconds are over.
    water.acceleration = -kUp * 6.0f;
}

void AddAnimalBed(SceneObject& object) {
    object.tag = tag::kUseAnimal;
    AddTriggerBox(object, {0.7f, 0.5f, 0.7f});
    auto& bed = object.Add<AnimalBed>();
    bed.promptLabel = "Tuck In";
    bed.NPCUseable = false;
    ReactiveAudio& sound = AddEmitter(object, "Objects");
    bed.OnUse.Wire(sound, [&sound] { sound.PlayRandom("Rustle"); });
}

void AddZone(SceneObject& object, std::string action) {
    // A place to sleep also gets a bed that the player can use for an animal, on a child of its
    // own with its own tag and trigger.
    if (action == "Sleep") AddAnimalBed(object.AddChild("Animal Bed"));
    auto& zone = object.Add<ActionZone>();
    zone.action = std::move(action);
    // Reads the zone's copy, because the argument has just been moved from. Sleeping lasts 20 to
    // 40, anything else 5 to 10.
    zone.minWait = zone.action == "Sleep" ? 20 : 5;
    zone.maxWait = 2 * zone.minWait;
    zone.stoppingDistance = 0.2f;
}

void AddRadio(SceneObject& root, const Bounds& box, RandomAudio& player) {
    SceneObject& object = root.AddChild("Radio Dial");
    // The box to use is 0.3 metres larger than the solid one along each axis, so that it reaches
    // out past the piece's sides.
    UseObject& dial = AddUsable(object, "Next Station", box.Size() + 0.3f);
    dial.NPCUseable = false;
    auto& radio = object.Add<RadioSpeaker>();
    // Radios built with the same kit point at the same player instead of each having one.
    radio.randomAudio = player;
    // The stations are strings rather than plain literals so that "_night" can be appended for the
    // second tune of each pair.
    for (const std::string station : {"radio_pillow", "radio_picnic"})
        radio.songs.push_back({LoadTune(station), LoadTune(station + "_night")});

    auto& sparkles = object.AddChild("Sparkles", kUp * box.max.y).Add<ParticleSystem>();
    sparkles.material = ParticleMaterial(ParticleSprite::Sparkle);
    sparkles.palette = {Color::Hex(0xff70b0), Color::Hex(0xffe27a), Color::Hex(0x48dcd0)};
    sparkles.startSize = {0.1f, 0.18f};
    sparkles.startSpeed = 0.7f;
    sparkles.startLifetime = 0.9f;
    sparkles.acceleration = kUp;
    sparkles.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 0}};
    dial.OnUse.Wire(radio, &RadioSpeaker::CycleSong);
    dial.OnUse.Wire(sparkles, [&sparkles] { sparkles.Emit(10); });
}

/// A platform's top, with the post below it, where small animals sit once they have leapt up.
SceneObject& AddPerch(SceneObject& root, const ModelNode& marker) {
    // The marker gives the top of the cushion, and the other parts are measured down from it. With
    // the marker at 1 metre, the cushion fills 0.91 to 1 and the post, 0.91 high, is centred at
    // 0.455 and stands on the floor. A marker must lie higher than the cushion is thick, or no
    // height is left for the post.
    constexpr float kCushionMetres = 0.09f;
    constexpr float kPostMetres = 0.13f;
    constexpr float kKeptHeightMetres = 0.3f;
    constexpr float kKeptMarginMetres = 0.05f;
    // One side serves for both, so platforms are square whatever the marker's z scale.
    const float across = marker.scale.x;
    SceneObject& perch = root.AddChild("Perch", marker.position);
    SceneObject& cushion = perch.AddChild("Cushion", -kUp * (kCushionMetres / 2));
    cushion.Add<BoxCollider>().size = {across, kCushionMetres, across};
    const float postHeight = marker.position.y - kCushionMetres;
    SceneObject& post = perch.AddChild("Post", -kUp * (kCushionMetres + postHeight / 2));
    post.Add<BoxCollider>().size = {kPostMetres, postHeight, kPostMetres};
    for (SceneObject* part : {&cushion, &post}) part->layer = layer::kFurniture;

    auto& kept = perch.Add<NavMeshVolume>();
    // Slightly wider than the cushion, so that its edges fall inside the area for small animals.
    kept.size = {across + kKeptMarginMetres, kKeptHeightMetres, across + kKeptMarginMetres};
    kept.area = nav_area::kSmallAnimalsOnly;
    kept.keepSmall = true;
    AddZone(perch, "Sit");
    return perch;
}

void AddLeap(SceneObject& root, SceneObject& from, SceneObject& to) {
    auto& leap = root.AddChild("Leap").Add<OffMeshLink>();
    leap.start = from;
    leap.end = to;
    leap.area = nav_area::kJump;
}

/// Small animals leap onto each perch from the floor in front of it; what stands in the way of a leap switches it off.
void AddPerches(SceneObject& root, const Model& model) {
    constexpr float kLeapFromMetres = 0.65f;  // in front: where the floor is open past the piece's box
    constexpr float kOverFloorMetres = 0.05f;
    bool perched = false;
    for (const ModelNode& marker : model.nodes) {
        if (marker.name != "Perch") continue;
        // Level with the perch from side to side, but the 0.65 metres count from the piece's
        // middle, not from the perch. A piece whose box reaches further forward than that would
        // cover the spot.
        SceneObject& spot = root.AddChild("Leap Spot", {marker.position.x, kOverFloorMetres, kLeapFromMetres});
        AddLeap(root, spot, AddPerch(root, marker));
        perched = true;
    }
    // One check for the piece, added once its links exist, and left out where there are no
    // perches.
    if (perched) root.Add<OffMeshLinkCheck>().Layers = layer::kScenery;
}

/// Solid as the piece is, on its layer, so that it moves and rests with it.
void AddGuard(SceneObject& root, const ModelNode& marker) {
    SceneObject& guard = root.AddChild("Guard", marker.position);
    // Needs the piece's layer to be set already, which BuildFurniture does before it reads the
    // nodes.
    guard.layer = root.layer;
    guard.Add<BoxCollider>().size = marker.scale;
}

// Names that match nothing here are passed over, among them "Solid" and "Perch", which SolidOf and
// AddPerches look for themselves.
void AddMarked(PickUpItem& piece, const ModelNode& marker, const Bounds& box, const FurnitureKit& kit) {
    SceneObject& root = piece.Owner();
    const std::string& name = marker.name;
    if (name == "Seat") AddSeat(root, marker.position), AddFrontArrow(piece, box);
    if (name == "Sleeper") AddBed(root, marker.position, box);
    if (name == "Guard") AddGuard(root, marker);
    if (name == "Radio") AddRadio(root, box, *kit.radio);
    // The display lies at the piece's origin, so the marker's position holds there unchanged.
    if (name == "Light") AddLamp(DisplayOf(piece).AddChild(name, marker.position));
    if (name == "Spray") AddSpray(DisplayOf(piece).AddChild(name, marker.position));
    if (name.starts_with(kZonePrefix)) AddZone(root.AddChild(name, marker.position), name.substr(kZonePrefix.size()));
}

}  // namespace

// The root must already carry a PickUpItem.
void BuildFurniture(SceneObject& root, const Item& item, const FurnitureKit& kit) {
    const auto model = LoadModel(item.modelName);
    const MeshPtr mesh = PaletteMeshOf(item);
    auto& piece = root.Require<PickUpItem>();
    // Comes before isCarpet and RestingLayer() are read below.
    piece.Init();
    // Without a palette mesh there is nothing in the shared material to merge with the other
    // pieces.
    piece.noParent = !mesh || StandsApart(item);
    piece.disableCollider = piece.isCarpet || item.row["soft"].Bool(false);
    piece.flattenGrass = piece.isCarpet || item.row["flattens"].Bool(false);

    root.tag = tag::kFurniture;
    root.layer = piece.RestingLayer();
    const Bounds box = SolidOf(*model);
    auto& collider = root.Add<BoxCollider>();
    collider.center = box.Center();
    collider.size = box.Size();

    // Draws the whole model as it is and stops, so such an item has its box but no seats, lamps or
    // perches.
    if (!mesh) return void(AddModel(root, model));
    root.Add<MeshRenderer>(mesh, kit.furnitureMat).lods = PaletteLodsOf(item);
    for (const ModelNode& node : model->nodes) AddMarked(piece, node, box, kit);
    AddPerches(root, *model);
}

}  // namespace mirelo
