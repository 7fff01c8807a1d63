#include "content/world/village_play.h"

#include <algorithm>
#include <optional>

#include "content/audio/emitters.h"
#include "content/characters/human.h"
#include "content/things/carryables.h"
#include "content/things/fixtures.h"
#include "content/world/village.h"
#include "content/world/village_data.h"
#include "content/world/world_scene.h"
#include "engine/animation/interaction_system.h"
#include "engine/assets/terrain_data.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/script/data.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/items/house/enter_house.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/people/quests/quest_pointers.h"
#include "game/player/camera/cam_zone.h"
#include "game/player/camera/doorway.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/see_through.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/player/player_zone_trigger.h"
#include "game/player/use_object.h"
#include "game/presentation/world/facing.h"
#include "game/presentation/world/give_way.h"
#include "game/presentation/world/water.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

const Vec2 kCafeDoorSize{1.7f, 2.5f};
constexpr float kCafeWallMetres = 0.25f;  // thick, as the model builds it
// The potted shrubs either side of the door, as the model stands them: out from the wall's face to their front, and
// from the jamb to their middle.
constexpr DoorwayFlanks kCafeDoorPots{.standOut = 0.52f, .along = 1.65f};
// Halfway up the doorway: over the lintel, close to, it was above the view and the bubble hung under it pointing up.
constexpr float kHomePointerMetres = 1.25f;
constexpr float kOnTheDoorstepMetres = 1.5f;  // from the door's middle, where a bubble to it would sit on her
constexpr float kSeatSpacing = 0.72f;
// Hips this far before the middle of a bench's seat, an eighth of a metre short of its front: her back and hair
// clear of the leaning backrest, her knees over the front.
constexpr float kBenchHipsForwardMetres = 0.1f;
constexpr float kLayDownHeight = 0.26f;
// The watering can is carried in front, below the overhead hold point: the right hand holds the handle and the left
// steadies it. It pours by tipping forward about its middle.
const Vec3 kCanCarry{0, -0.72f, 0.14f};
const Vec3 kCanHandle{0.02f, 0.15f, -0.25f};
const Vec3 kCanSide{-0.19f, 0.04f, -0.1f};
const PickupObject::PourPose kCanPour{{55, 0, 0}, {0, -0.23f, 0.77f}};

// A use must read with the sound off: a burst round the thing, not on it, half of it white so that it shows against a
// thing of its own colour (a gold bell's gold sparkles vanished on it), lasting long enough to be seen.
constexpr int kNoiseSprinkles = 10;
constexpr float kNoiseSprinkleSeconds = 1.3f;
constexpr float kNoiseBurstMetres = 0.14f;  // round the thing's middle, where the sprites start

/// Using the thing plays a sound of the bank "Toys", and sprinkles sprites from it.
void AddNoise(PickupObject& pickup, const char* sound, ParticleSprite sprite, Color color) {
    SceneObject& noise = pickup.Owner().AddChild("Noise");
    ReactiveAudio& emitter = AddEmitter(noise, "Toys");
    auto& sprinkles = noise.Add<ParticleSystem>();
    sprinkles.material = ParticleMaterial(sprite);
    sprinkles.palette = {color, kWhite};
    sprinkles.shape.radius = kNoiseBurstMetres;
    sprinkles.startSize = {0.08f, 0.14f};
    sprinkles.startSpeed = {0.3f, 0.6f};
    sprinkles.startSpin = {-90, 90};
    sprinkles.startLifetime = {kNoiseSprinkleSeconds * 0.7f, kNoiseSprinkleSeconds};
    sprinkles.acceleration = kUp * 0.5f;
    sprinkles.drag = 1;
    sprinkles.sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {0.7f, 0.9f}, {1, 0}};
    pickup.OnUse.Wire(emitter, [&emitter, &sprinkles, sound] {
        emitter.PlayRandom(sound);
        sprinkles.Emit(kNoiseSprinkles);
    });
}

void BuildHandBell(SceneObject& object) {
    const LooseThing bell{.model = "things/hand_bell",
                          .size = {0.14f, 0.24f, 0.14f},
                          .mass = 0.3f,
                          .impactSound = "Impact Metal",
                          .name = "Hand Bell"};
    AddNoise(AddHandheld(object, bell, kUp * 0.07f), "Jingle", ParticleSprite::Sparkle, Color::Hex(0xffe27a));
}

void BuildRubberDuck(SceneObject& object) {
    const LooseThing duck{.model = "things/rubber_duck",
                          .size = {0.16f, 0.18f, 0.2f},
                          .mass = 0.2f,
                          .bounciness = 0.4f,
                          .name = "Rubber Duck"};
    AddNoise(AddHandheld(object, duck, {0, -0.07f, -0.02f}), "Squeak", ParticleSprite::Heart, Color::Hex(0xe97f98));
}

void BuildCompass(SceneObject& object) {
    const LooseThing box{.model = "things/compass",
                         .size = {0.24f, 0.07f, 0.24f},
                         .mass = 0.3f,
                         .impactSound = "Impact Metal",
                         .name = "Compass"};
    AddNoise(AddHandheld(object, box, {0, -0.05f, -0.05f}), "Pop", ParticleSprite::Sparkle, Color::Hex(0x86d5c5));
    SceneObject& needle = object.AddChild("Needle", kUp * 0.04f);
    SpawnModel(needle, "things/compass_needle");
    object.Add<Compass>().arrow = needle;
}

void BuildBeachBall(SceneObject& object) {
    AddThrowable(object, {.model = "things/beach_ball",
                          .size = Vec3(0.5f),
                          .round = true,
                          .mass = 0.5f,
                          .bounciness = 0.6f,
                          .name = "Beach Ball"});
}

void BuildPumpkin(SceneObject& object) {
    AddThrowable(object, {.model = "things/pumpkin",
                          .size = {0.42f, 0.36f, 0.42f},
                          .mass = 4,
                          .impactSound = "Impact Wood",
                          .name = "Pumpkin"});
}

void BuildWateringCan(SceneObject& object) {
    const LooseThing can{.model = "things/watering_can",
                         .size = {0.38f, 0.32f, 0.38f},
                         .mass = 3,
                         .impactSound = "Impact Metal",
                         .name = "Watering Can"};
    ParticleSystem& water = AddPourable(object, can, {0, 0.17f, 0.42f});
    auto& pickup = object.Require<PickupObject>();
    pickup.localOffset = kCanCarry;
    auto& grip = object.AddChild("Grip").Add<InteractionObject>();
    grip.AddTarget(Effector::RightHand, kCanHandle);
    grip.AddTarget(Effector::LeftHand, kCanSide);
    grip.reachSeconds = 0.15f;
    pickup.overheadGrip = grip;
    pickup.pourPose = kCanPour;
    water.material = ParticleMaterial(ParticleSprite::Dot);
    water.palette = {Color::Hex(0x8fd3f0), Color::Hex(0xcdf0fb), Color::Hex(0x74bfea)};
    water.facing = ParticleSystem::Facing::Velocity;
    water.rate = 110;
    water.startSpeed = {1.2f, 1.8f};
    water.startSize = {0.025f, 0.04f};
    water.startLifetime = 0.5f;
    water.stretchSeconds = 0.03f;
}

void BuildPetalBasket(SceneObject& object) {
    const LooseThing basket{
        .model = "things/petal_basket", .size = {0.4f, 0.28f, 0.4f}, .mass = 2, .name = "Petal Basket"};
    ParticleSystem& petals = AddPourable(object, basket, {0, 0.15f, 0.18f}, "Pour Dry");
    petals.material = ParticleMaterial(ParticleSprite::Petal);
    petals.palette = {Color::Hex(0xffb7d0), kWhite, Color::Hex(0xe97f98), Color::Hex(0xc9b0f0)};
    petals.shape.radius = 0.12f;
    petals.rate = 45;
    petals.startSpeed = {0.6f, 1.6f};
    petals.startSize = {0.07f, 0.11f};
    petals.startSpin = {-200, 200};
    petals.startLifetime = 1.8f;
    petals.acceleration = -kUp * 2.0f;
    petals.drag = 1.5f;
    petals.turbulence = 0.4f;
}

void MakeItFloat(SceneObject& object) {
    constexpr float kImpulsePerKilogram = 0.16f;
    auto& floater = object.Add<FloatOnWater>();
    floater.floatCenter = object;
    floater.swimHeight = -0.04f;
    floater.bouyancy = kImpulsePerKilogram * object.Require<Rigidbody>().mass;
}

void AddPlaythings(SceneObject& group) {
    constexpr std::array kBuilders{BuildHandBell,    BuildRubberDuck,  BuildBeachBall, BuildPumpkin,
                                   BuildWateringCan, BuildPetalBasket, BuildCompass};
    const float waterLevel = VillageSpot("pond").position.y;
    for (const Data& entry : Data::Load("world/playthings.lua").Items()) {
        const int kind = entry[0].OneOf(
            {"Hand Bell", "Rubber Duck", "Beach Ball", "Pumpkin", "Watering Can", "Petal Basket", "Compass"});
        Vec3 place = OnGround(entry[1].Float(), entry[2].Float());
        place.y = std::max(place.y + kLayDownHeight, waterLevel);
        SceneObject& object = group.AddChild(entry[0].Text(), place, AngleAxis(entry[3].Float(), kUp));
        kBuilders[kind](object);
        MakeItFloat(object);
    }
}

SceneObject& AddAt(Scene& scene, std::string name, const Spot& spot) {
    return scene.Add(std::move(name), spot.position, spot.Rotation());
}

void AddBenchSeats(Scene& scene) {
    const std::size_t benches = VillageSpots("bench").size();
    for (std::size_t number = 1; number <= benches; ++number) {
        SceneObject& bench = scene.Require("Bench " + std::to_string(number));
        for (const float side : {-0.5f, 0.5f})
            AddSeat(bench, {side * kSeatSpacing, kHumanSeatHeight, kBenchHipsForwardMetres});
    }
}

void AddCafeDoor(Scene& scene) {
    SceneObject& hinge = AddAt(scene, "Cafe Door", VillageSpot("cafe.hinge"));
    AddSwingDoor(hinge, "village/cafe_door", kCafeDoorSize, kCafeWallMetres);
    AddDoorwayGuides(hinge, kCafeDoorSize, kCafeWallMetres, kCafeDoorPots);
    auto& doorway = hinge.Add<Doorway>();
    doorway.size = kCafeDoorSize;
    doorway.wallDepth = kCafeWallMetres;
    SceneObject& mat = hinge.AddChild("Door Bell", kRight * (kCafeDoorSize.x / 2));
    ReactiveAudio& bell = AddEmitter(mat, "Objects");
    AddPlayerZone(mat, {kCafeDoorSize.x, kCafeDoorSize.y, 1.2f}).OnEnter.Wire(bell, [&bell] {
        bell.PlayRandomCooldown("Door Bell", 2);
    });
    // A quest that sends the player home, or bedtime while she is out, points here, by a gate from outside the yard,
    // until she is on the doorstep. Bedtime is the talk's own, once the village has gone home: from nightfall alone
    // it said go home while the list said wait for the village.
    SceneObject& door = AddAt(scene, "Home Pointer", VillageSpot("cafe.door"));
    auto& home = door.Add<TargetMarker>();
    home.worldOffset = kUp * kHomePointerMetres;
    home.icon = "icons/house";
    home.showsTheWay = true;
    home.relevant = [wanted = PointedTo("Cafe"), door = Ref(&door)] {
        const char_controller* player = MireloGlobal::player();
        const EnterHouse* house = MireloGlobal::house().Get();
        if (!player || !player->Roaming() || (house && house->insideHouse)) return false;
        if (Distance(Flat(player->Owner().Position()), Flat(door->Position())) < kOnTheDoorstepMetres) return false;
        auto& scripts = Dialogue().scripts;
        return wanted() || (scripts.HasFunction("Bedtime") && scripts.IsTrue("Bedtime()", "Home Pointer"));
    };
    // Sent home by bedtime alone, it gives way to a quest's bubble through the same gate or door, as to the bed.
    home.givesWay = [wanted = PointedTo("Cafe")] { return !wanted(); };
}

/// In a room the camera looks from the door towards the back wall.
void AddCameraZones(Scene& scene) {
    SceneObject& zones = scene.Add("Camera Zones");
    std::vector<const char*> rooms{"cafe"};
    rooms.insert(rooms.end(), kWalkInShops.begin(), kWalkInShops.end());
    for (const char* name : rooms) {
        const Spot room = VillageSpot(name);
        SceneObject& zone = zones.AddChild(name, room.position, AngleAxis(room.yaw + 180, kUp));
        AddCameraZone(zone, {room.size.x, kRoomHeight, room.size.y}).bigOnly = true;
    }
}

float HeightOf(SceneObject& thing) {
    Bounds all;
    for (const MeshRenderer* part : thing.GetAllInChildren<MeshRenderer>(Inactive::Include))
        all.Include(part->WorldBounds());
    return all.Empty() ? 0 : all.Size().y;
}

SeeThrough& AddSeeThrough(Scene& scene, SceneObject& player) {
    // Paving and other flat things lie under the camera, not in its way.
    constexpr float kFlatMetres = 0.3f;
    SceneObject& village = scene.Require("Heart Village");
    auto& view = village.Add<SeeThrough>();
    view.player = player;
    view.cameraStoppers = layer::kCameraBlockers;
    std::vector<std::string> fadeWhole;
    for (const Data& entry : VillageData()["things"].Items())
        if (entry["fades"].Text("") == "whole") fadeWhole.push_back(NameOf(entry));
    for (const char* group : {"Props", "Trees", "Fences"})
        for (SceneObject* thing : village.Require(group).Children())
            if (std::ranges::find(fadeWhole, thing->name) != fadeWhole.end())
                view.whole.emplace_back(thing);
            else if (HeightOf(*thing) > kFlatMetres)
                view.scenery.emplace_back(thing);
    village.Require("Buildings").Search([&view](SceneObject& part) {
        if (part.name == "Fittings") view.fittings.emplace_back(part);
        return false;
    });
    view.doors.emplace_back(scene.Require("Cafe Door/Door"));
    return view;
}

/// What sways in the wind, flowers and reeds, she walks through rather than round, so it bends out of her way.
void AddPlantsThatGiveWay(Scene& scene, SceneObject& player) {
    SceneObject& village = scene.Require("Heart Village");
    auto& plants = village.Add<GiveWay>();
    plants.pusher = player;
    const auto sways = [](SceneObject& plant) {
        return std::ranges::any_of(plant.GetAllInChildren<MeshRenderer>(Inactive::Include), [](const auto* drawn) {
            return drawn->material && drawn->material->GetFloat("_Wind") > 0;
        });
    };
    for (const char* group : {"Flowers", "Shore"})
        for (SceneObject* plant : village.Require(group).Children())
            if (sways(*plant)) plants.plants.emplace_back(plant);
}

/// The terrain numbers its regions in steps of one shade; the player reads tenths.
std::shared_ptr<const Image> BiomeMap(const TerrainData& terrain) {
    auto map = std::make_shared<Image>(terrain.regionMap);
    for (int y = 0; y < map->height; ++y)
        for (int x = 0; x < map->width; ++x) map->SetPixel(x, y, {(map->Pixel(x, y).r * 255 + 1) / 10, 0, 0});
    return map;
}

constexpr float kAnimalMiddleMetres = 0.2f;  // over its feet, at its normal size

// The middle of an animal she pets, over its feet: its body's box shifts as it rolls under her hand. Nothing else
// turns the view for her: at the cookbook or a counter the view stays where she left it.
std::optional<Vec3> WhatSheUses(const char_controller& player) {
    const kitty_AI* petted = player.currentPetting ? player.currentPetting->kittyAI.Get() : nullptr;
    if (!petted) return std::nullopt;
    return petted->Owner().Position() + kUp * kAnimalMiddleMetres * petted->Owner().WorldScale().y;
}

}  // namespace

void AddVillagePlay(World& world) {
    world.hub.m_Player->biomeMap = BiomeMap(*world.scene.Require<TerrainCollider>().terrain);
    AddBenchSeats(world.scene);
    AddCafeDoor(world.scene);
    AddPlaythings(world.scene.Add("Playthings"));
    AddCameraZones(world.scene);
    SeeThrough& view = AddSeeThrough(world.scene, world.hub.m_Player->Owner());
    const auto offeredTalk = [player = world.hub.m_Player]() -> SceneObject* {
        return player && player->prompt ? player->prompt->TalkOffer() : nullptr;
    };
    view.offeredTalk = offeredTalk;
    world.hub.m_Cam->offeredInView.offered = offeredTalk;
    world.hub.m_Cam->clearOfButtons.offered = [player = world.hub.m_Player]() -> SceneObject* {
        if (!player || !player->prompt) return nullptr;
        SceneObject* talk = player->prompt->TalkOffer();
        return talk ? talk : player->prompt->SettledOffer();
    };
    world.hub.m_Cam->inUseInView.inUse = [player = world.hub.m_Player] { return WhatSheUses(*player); };
    world.hub.m_Cam->inUseInView.herHead = world.hub.m_Player->Owner().Require("Head");
    view.seatInUse = [player = world.hub.m_Player]() -> const SceneObject* {
        return player && player->sitting && player->lastUse ? player->lastUse->Owner().Parent() : nullptr;
    };
    view.offeredUse = [player = world.hub.m_Player]() -> const SceneObject* {
        const SceneObject* target = player && player->prompt ? player->prompt->ShownTarget() : nullptr;
        const PickUpItem* piece = target ? target->GetInParents<PickUpItem>() : nullptr;
        return piece ? &piece->Owner() : nullptr;
    };
    world.hub.m_Cam->fading = view;
    AddPlantsThatGiveWay(world.scene, world.hub.m_Player->Owner());
}

}  // namespace mirelo
