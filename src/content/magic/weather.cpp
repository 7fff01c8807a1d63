#include <limits>

#include "content/audio/emitters.h"
#include "content/magic/magic.h"
#include "content/things/fixtures.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/script/data.h"
#include "game/activities/leaf_pile.h"
#include "game/items/house/enter_house.h"
#include "game/items/shops/store_interior.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/player/parts/loose_follow.h"
#include "game/player/player_zone_trigger.h"
#include "game/presentation/audio/object_clips.h"
#include "game/presentation/rendering/auto_intensity.h"
#include "game/presentation/world/follow_spline.h"
#include "game/shell/fades_for_bubbles.h"
#include "game/shell/local_weather.h"
#include "game/shell/rain_cloud.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kCloudMetres = 8.5f;
constexpr float kDriftMetresPerSecond = 0.7f;
constexpr int kPuddles = 8;
constexpr float kPuddleSeconds = 90;
constexpr float kPetCloudMetres = 4;
/// The body hangs low in its object, where the camera can see it.
constexpr float kPetCloudDropMetres = 1.75f;

/// Lets a puddle well up, and dry out after a while or a splash.
class Drying : public Component {
public:
    void OnEnable() override { size = 0; }
    void OnFrame() override {
        const LeafPile& pile = Owner().Require<LeafPile>();
        const bool wet = !pile.used && Time::Now() - pile.spawnTime < kPuddleSeconds;
        size = MoveTowards(size, wet ? 1 : 0, Time::Delta() * 0.6f);
        water->SetLocalScale({std::max(size, 0.01f), 1, std::max(size, 0.01f)});
        if (!wet && size == 0 && !pile.particle->IsPlaying()) Owner().SetActive(false);
    }

    Ref<SceneObject> water;

private:
    float size = 0;
};

/// Bobs, and keeps its face to the camera.
class Hovering : public Component {
public:
    void OnLateFrame() override {
        if (const Camera* camera = Camera::Main())
            Owner().SetRotation(Euler(8, YawOf(-camera->Owner().Forward()), 4 * std::sin(Time::Now() * 1.1f)));
        Owner().SetLocalPosition(kUp * (0.05f * std::sin(Time::Now() * 1.7f) - kPetCloudDropMetres));
    }
};

ParticleSystem& AddFalling(SceneObject& cloud, const char* name, float drop, float width) {
    auto& falling = cloud.AddChild(name, -kUp * drop, LookRotation(-kUp, kForward)).Add<ParticleSystem>();
    falling.material = ParticleMaterial(ParticleSprite::Dot);
    falling.playOnEnable = false;
    falling.shape.kind = EmitterShape::Kind::Box;
    falling.shape.size = {width, width, 0.1f};
    return falling;
}

/// Drops thin out within `fadeMetres` of the lens, where one passing by would be drawn as a streak across the picture.
ParticleSystem& AddRain(SceneObject& cloud, float drop, float width, float rate, float speed, float fallMetres,
                        float fadeMetres) {
    ParticleSystem& rain = AddFalling(cloud, "Rain", drop, width);
    rain.rate = rate;
    rain.startSpeed = speed;
    rain.startLifetime = fallMetres / speed;
    rain.startSize = {0.015f, 0.026f};
    rain.facing = ParticleSystem::Facing::Velocity;
    rain.stretchSeconds = 0.04f;
    rain.palette = {Color::Hex(0x7dbcf5, 0.9f), Color::Hex(0xdff3ff, 0.9f)};
    rain.nearFadeMetres = fadeMetres;
    return rain;
}

/// Flakes melt where they land, rather than stand half sunk in it, and thin out before they can blot out the lens.
ParticleSystem& AddSnow(SceneObject& cloud, float drop, float width, float rate, float fallMetres) {
    constexpr float kSpeed = 0.9f;
    constexpr float kFadeNearLensMetres = 2.5f;
    ParticleSystem& snow = AddFalling(cloud, "Snow", drop, width);
    snow.rate = rate;
    snow.startSpeed = kSpeed;
    snow.startLifetime = fallMetres / kSpeed;
    snow.startSize = {0.04f, 0.09f};
    snow.turbulence = 0.4f;
    snow.sizeOverLife = {{0, 0}, {0.05f, 1}, {0.9f, 1}, {1, 0}};
    snow.collision = {.enabled = true, .layers = layer::kGround, .lifetimeLoss = 1};
    snow.nearFadeMetres = kFadeNearLensMetres;
    return snow;
}

ParticleSystem& AddRings(SceneObject& object) {
    ParticleSystem& rings = AddSpecks(object, ParticleSprite::Ring);
    rings.facing = ParticleSystem::Facing::Up;
    rings.startSpeed = 0;
    rings.startSize = {0.2f, 0.36f};
    rings.startLifetime = 0.45f;
    rings.sizeOverLife = {{0, 0.1f}, {1, 1}};
    rings.colorOverLife = {{0.3f, kWhite.WithAlpha(0.9f)}, {1, kWhite.WithAlpha(0)}};
    return rings;
}

/// The sound stands beside the cloud, whose size goes to nothing.
RainCloud& AddCloud(SceneObject& weather, const std::string& name, float volume, float earshotMetres) {
    SceneObject& object = weather.AddChild(name);
    object.SetActive(false);
    auto& cloud = object.Add<RainCloud>();
    cloud.audio = AddWorldSource(weather.AddChild(name + " Sound"));
    cloud.audio->clip = SoundBank("Nature").GetClip("Rain")->clip;
    cloud.audio->loop = true;
    cloud.audio->volume = volume;
    cloud.audio->output = {.group = AudioGroup::Ambience,
                           .spatialBlend = 1,
                           .rolloff = Rolloff::Linear,
                           .minDistance = earshotMetres / 5,
                           .maxDistance = earshotMetres,
                           .spread = 140};
    return cloud;
}

LeafPile& AddPuddle(SceneObject& weather, int index) {
    constexpr float kTurnDegrees = 137;
    SceneObject& object = weather.AddChild("Puddle", {}, Euler(0, index * kTurnDegrees, 0));
    object.SetActive(false);
    auto& pile = object.Add<LeafPile>();
    object.Add<Drying>().water = SpawnModel(object, "weather/puddle");

    ParticleSystem& splash = AddSpecks(object.AddChild("Splash", {}, LookRotation(kUp, kForward)), ParticleSprite::Dot);
    splash.loop = false;
    splash.bursts = {{0, 60}};
    splash.shape.kind = EmitterShape::Kind::Cone;
    splash.shape.radius = 0.45f;
    splash.startSpeed = {2.5f, 4.8f};
    splash.acceleration = Physics::kEarthGravity;
    splash.palette = {kWhite, Color::Hex(0x9fd3f0)};
    pile.particle = splash;
    pile.audio = AddEmitter(object.AddChild("Sound"), "Player");
    pile.audio->listName = "Splash Big";
    pile.bigVolume = 1;

    PlayerZoneTrigger& zone = AddPlayerZone(object.AddChild("Zone"), {1.2f, 1.5f, 1.2f});
    zone.OnEnter.Wire(pile, &LeafPile::PlayerEnter);
    zone.OnExit.Wire(pile, &LeafPile::PlayerExit);
    return pile;
}

void AddPuddles(SceneObject& weather, RainCloud& cloud, const Data& zones) {
    cloud.spawnPuddles = zones.Size() > 0;
    for (const Data& row : zones.Items()) {
        SceneObject& zone = weather.AddChild("Puddle Zone");
        zone.SetActive(false);
        zone.SetPosition(OnGround(row[0].Float(), row[1].Float()));
        auto& box = zone.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {row[2].Float(), 1, row[3].Float()};
        cloud.puddleZones.emplace_back(box);
    }
    for (int i = 0; cloud.spawnPuddles && i < kPuddles; ++i) cloud.puddles.emplace_back(AddPuddle(weather, i));
}

FollowSpline& AddDrift(SceneObject& weather, SceneObject& cloud, const Data& places) {
    SceneObject& object = weather.AddChild("Cloud Path");
    object.SetActive(false);
    std::vector<Vec3> nodes;
    for (const Data& place : places.Items())
        nodes.push_back(object.WorldToLocal(OnGround(place[0].Float(), place[1].Float()) + kUp * kCloudMetres));
    cloud.SetPosition(object.LocalToWorld(nodes.at(0)));

    auto& drift = object.Add<FollowSpline>();
    drift.spline = object.Add<SplinePath>();
    drift.spline->path = Spline(std::move(nodes), true);
    drift.target = cloud;
    drift.rotate = false;
    drift.useConstant = true;
    drift.constantSpeed = kDriftMetresPerSecond / drift.spline->path.Length();
    return drift;
}

/// All the ground its path and its puddles lie on, and as far again as its rain falls beside them.
LevelArea RegionOf(const Data& row, float rainReachMetres) {
    LevelArea area{.min = Vec2(std::numeric_limits<float>::max()), .max = Vec2(std::numeric_limits<float>::lowest())};
    const auto take = [&area](Vec2 from, Vec2 to) {
        area.min = glm::min(area.min, from);
        area.max = glm::max(area.max, to);
    };
    for (const Data& place : row["path"].Items())
        take({place[0].Float(), place[1].Float()}, {place[0].Float(), place[1].Float()});
    for (const Data& zone : row["zones"].Items()) {
        const Vec2 middle(zone[0].Float(), zone[1].Float()), half = Vec2(zone[2].Float(), zone[3].Float()) / 2.0f;
        take(middle - half, middle + half);
    }
    area.min -= rainReachMetres;
    area.max += rainReachMetres;
    return area;
}

RainCloud& AddRegionCloud(SceneObject& weather, const Data& row) {
    constexpr float kWidthMetres = 10;
    constexpr float kOverGroundMetres = 0.045f;
    RainCloud& cloud = AddCloud(weather, row["name"].Text(), 0.4f, 30);
    SceneObject& object = cloud.Owner();
    SpawnModel(object, "weather/cloud");
    cloud.transitionSpeed = 0.5f;
    cloud.collisionDistance = 18;
    constexpr float kFadeNearLensMetres = 5;
    cloud.rain = AddRain(object, 0, kWidthMetres, 460, 9, kCloudMetres + 0.3f, kFadeNearLensMetres);
    cloud.rain->collision = {.layers = layer::kScenery, .lifetimeLoss = 1};
    cloud.snow = AddSnow(object, 0, kWidthMetres, 50, kCloudMetres);
    ParticleSystem& rings = AddRings(weather.AddChild("Raindrop Rings"));
    cloud.rain->OnHit.Wire(rings, [&rings](const ParticleHit& hit) {
        EmitParams ring;
        ring.position = hit.point + kUp * kOverGroundMetres;
        if (hit.normal.y > 0.9f) rings.Emit(1, ring);
    });
    rings.shape.kind = EmitterShape::Kind::Point;
    cloud.spline = AddDrift(weather, object, row["path"]);
    cloud.region = RegionOf(row, kWidthMetres / 2);
    AddPuddles(weather, cloud, row["zones"]);
    return cloud;
}

/// Keeps her own little weather to her size, so that in the kitchen it is a winter for someone tiny. On a change of
/// size the cloud comes straight over her and the flakes of the old size go.
class KeptToHerSize : public Component {
public:
    void OnFrame() override {
        // Her world size, as a mount's seat may scale her; a squish of the mount is no change of size.
        constexpr float kSizeChangeShare = 0.2f;
        const float size = player->WorldScale().x;
        if (std::abs(size - Owner().LocalScale().x) <= kSizeChangeShare * size) return;
        Owner().SetLocalScale(Vec3(size));
        follow->offset = kUp * (kPetCloudMetres * size);
        follow->Owner().SetPosition(player->Position() + follow->offset);
        for (ParticleSystem* falling : follow->Owner().GetAllInChildren<ParticleSystem>(Inactive::Include))
            falling->Clear();
    }

    Ref<SceneObject> player;
    Ref<LooseFollow> follow;
};

RainCloud& AddPetCloud(SceneObject& weather, SceneObject& player) {
    constexpr float kFallMetres = kPetCloudMetres - kPetCloudDropMetres;
    RainCloud& cloud = AddCloud(weather, "Pet Cloud", 0.3f, 20);
    SceneObject& object = cloud.Owner();
    SceneObject& body = SpawnModel(object, "weather/pet_cloud");
    body.Add<Hovering>();
    // Over her, it would hide what the bubbles lead her to.
    body.Add<FadesForBubbles>();
    for (Renderer* piece : body.GetAllInChildren<Renderer>(Inactive::Include)) piece->receiveShadows = false;
    cloud.playerCloud = true;
    // Her own little shower is slow and short, and seen from near by.
    constexpr float kFadeNearLensMetres = 1.5f;
    cloud.rain = AddRain(object, kPetCloudDropMetres, 0.9f, 55, 4.5f, kFallMetres, kFadeNearLensMetres);
    cloud.snow = AddSnow(object, kPetCloudDropMetres, 1.1f, 32, kFallMetres);
    auto& follow = object.Add<LooseFollow>();
    follow.target = player;
    follow.offset = kUp * kPetCloudMetres;
    follow.speed = 4;
    auto& sized = weather.Add<KeptToHerSize>();
    sized.player = player;
    sized.follow = follow;
    return cloud;
}

/// Steps are wet near a cloud that rains, whether the weather or a potion brought it.
void WetTheSteps(Scene& scene) {
    scene.Require<ObjectClips>().rain = [clouds = scene.Root().GetAllInChildren<RainCloud>(Inactive::Include)] {
        const auto wets = [](const RainCloud* cloud) {
            return cloud->Raining() && cloud->FallsWithin(cloud->collisionDistance);
        };
        return std::ranges::any_of(clouds, wets) ? 1.0f : 0.0f;
    };
}

/// The café's walls before the camera stand cut down to the knee, so that it is seen into: its room from the floor up
/// to the top of the roof that shelters it.
Bounds RoomUnderItsRoof(const BoxCollider& room, const std::vector<Bounds>& shelters) {
    Bounds box = room.WorldBounds();
    for (const Bounds& shelter : shelters)
        if (shelter.Overlaps(box)) box.max.y = std::max(box.max.y, shelter.max.y);
    return box;
}

/// A walk-in shop's walls stand this high, and its roof rises this much above them.
constexpr float kShopWallMetres = 3.5f;
constexpr float kShopRoofRiseMetres = 2.7f;

/// Each walk-in shop's room, from its floor to the top of its roof, all of it cut away for the view from inside.
std::vector<RainCloud::ShopRoom> WalkInRooms(const Scene& scene) {
    std::vector<RainCloud::ShopRoom> rooms;
    for (StoreInterior* shop : scene.Root().GetAllInChildren<StoreInterior>(Inactive::Include)) {
        Bounds room = shop->Owner().Require<BoxCollider>().WorldBounds();
        room.max.y = std::max(room.max.y, room.min.y + kShopWallMetres + kShopRoofRiseMetres);
        rooms.push_back({*shop, room});
    }
    return rooms;
}

}  // namespace

/// Counts the time the player stands in the rain of a cloud; a collectible that asks for it listens to its events.
void AddRainGoal(SceneObject& player, RainCloud& cloud) {
    player.Add<CloudProximity>().cloud = cloud;
}

void AddWeather(World& world) {
    SceneObject& regional = world.scene.Require("Terrain").AddChild("Weather");
    regional.layer = layer::kDefault;
    std::vector<Bounds> shelters;
    for (const RainShelter* shelter : world.scene.Root().GetAllInChildren<RainShelter>(Inactive::Include))
        shelters.push_back(shelter->Sheltered());
    const Bounds cafe = RoomUnderItsRoof(*world.hub.m_House->houseBounds, shelters);
    const std::vector<RainCloud::ShopRoom> walkIns = WalkInRooms(world.scene);
    for (const Data& row : Data::Load("world/weather.lua").Items()) {
        RainCloud& cloud = AddRegionCloud(regional, row);
        cloud.shelters = shelters;
        cloud.cutAway = {cafe};
        cloud.walkIns = walkIns;
        world.hub.m_TimeDate->rainClouds.emplace_back(cloud);
    }
    AddRainGoal(world.hub.m_Player->Owner(), *world.hub.m_TimeDate->rainClouds.front());
    AddPetCloud(world.scene.Add("Own Weather"), world.hub.m_Player->Owner()).walkIns = walkIns;
    WetTheSteps(world.scene);
    auto& round = regional.Add<LocalWeather>();
    for (RainCloud* cloud : world.scene.Root().GetAllInChildren<RainCloud>(Inactive::Include))
        round.clouds.emplace_back(cloud);
    world.scene.Require<WeatherPicture>().weather = round;
    if (auto* sun = world.scene.Root().GetInChildren<AutoIntensity>(Inactive::Include)) sun->weather = round;
}

}  // namespace mirelo
