#include "game/shell/rain_cloud.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/activities/leaf_pile.h"
#include "game/items/house/enter_house.h"
#include "game/items/shops/store_interior.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/follow_spline.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kAbovePlayerMetres = 4;
constexpr float kGone = 0.001f;
constexpr float kPuddlesWithinMetres = 60;
constexpr float kPuddleSpacingMetres = 3;
/// Beyond the reach of the cloud's shape, as far as a drop that fell from it can have drifted since the cloud came
/// along with her.
constexpr float kShelterReachMetres = 8;
/// She must step this far past a region's edge to leave its shower, so that standing on the edge does not flicker it.
constexpr float kRegionLeaveMetres = 3;

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

/// Goes round all but the last.
int Next(int index, std::size_t count) {
    return index + 1 >= static_cast<int>(count) - 1 ? 0 : index + 1;
}

}  // namespace

void RainCloud::OnCreate() {
    defaultScale = Owner().LocalScale();
    if (const char_controller* hero = MireloGlobal::player()) player = hero->Owner();
}

// From the café's yard or inside, or from inside a shop, the rain before its room would seem to fall in it; from
// further off, hiding what falls on the way to it would leave a dry wedge across the square.
void RainCloud::HideBeforeCutAwayRooms() {
    const EnterHouse* house = MireloGlobal::house().Get();
    std::vector<Bounds> seenInto;
    if (house && (house->insideYard || house->insideHouse)) seenInto = cutAway;
    for (const ShopRoom& walkIn : walkIns)
        if (walkIn.shop && walkIn.shop->playerInStore) seenInto.push_back(walkIn.room);
    for (ParticleSystem* falling : {rain.Get(), snow.Get()})
        if (falling) falling->hiddenBefore = seenInto;
}

void RainCloud::StartRain() {
    if (Raining()) return Stop();
    Start(*rain, snow);
    if (audio) audio->Play();
}

void RainCloud::StartSnow() {
    if (Snowing()) return Stop();
    Start(*snow, rain);
    if (audio) audio->Stop();
}

void RainCloud::Start(ParticleSystem& wanted, ParticleSystem* other) {
    if (!Owner().ActiveSelf()) {
        if (playerCloud) {
            // At her own size, so that it starts over her head in the kitchen too.
            const SceneObject& her = MireloGlobal::player()->Owner();
            Owner().SetPosition(her.Position() + kUp * (kAbovePlayerMetres * her.WorldScale().x));
        }
        SetShown(true);
        Owner().SetLocalScale(defaultScale * kGone);
    }
    precipitating = true;
    if (other) other->Stop();
    wanted.Play();
}

void RainCloud::Stop() {
    rain->Stop();
    if (snow) snow->Stop();
    precipitating = false;
    if (audio) audio->Stop();
}

void RainCloud::SetShown(bool shown) {
    if (spline) spline->Owner().SetActive(shown);
    Owner().SetActive(shown);
}

void RainCloud::OnFrame() {
    if (playerCloud) WaitOutsideWhileSheIsIn();
    t = MoveTowards(t, precipitating && !waitingOutside ? 1 : 0, Time::Delta() * transitionSpeed);
    Owner().SetLocalScale(defaultScale * std::max(t, kGone));
    if (!precipitating && t <= kGone) SetShown(false);
    if (!player) return;
    if (!playerCloud) KeepOverPlayer();
    if (precipitating && audio) {
        const Vec3 cloud = Owner().Position();
        audio->Owner().SetPosition({cloud.x, std::min(cloud.y, player->Position().y), cloud.z});
    }
    HideBeforeCutAwayRooms();
    if (playerCloud) return;
    CheckCollisions();
    KeepOutOfShelters();
    if (spawnPuddles && !puddles.empty() && !puddleZones.empty()) CheckPuddles();
}

// Shrunk away, what it lets fall is too small to be seen; only its sound would still come in.
void RainCloud::WaitOutsideWhileSheIsIn() {
    const bool indoors = PlayerIndoors();
    if (indoors == waitingOutside) return;
    waitingOutside = indoors;
    if (!audio || !Raining()) return;
    if (indoors) {
        audio->Stop();
    } else {
        audio->Play();
    }
}

bool RainCloud::PlayerIndoors() const {
    const EnterHouse* house = MireloGlobal::house().Get();
    if (house && house->insideHouse) return true;
    return std::ranges::any_of(walkIns,
                               [](const ShopRoom& walkIn) { return walkIn.shop && walkIn.shop->playerInStore; });
}

// Showers come and go as the clock's rolls say; a shower over her region must not drift off her in between.
void RainCloud::KeepOverPlayer() {
    if (region.Empty()) return;
    const Vec3 her = player->Position();
    // Indoors she is out of it, though the house stands on its ground.
    const EnterHouse* house = MireloGlobal::house();
    const bool indoors = house && house->insideHouse;
    playerInRegion = !indoors && region.Holds(her, playerInRegion ? kRegionLeaveMetres : 0);
    if (spline) spline->placesTarget = !playerInRegion;
    if (playerInRegion) Owner().SetPosition({her.x, Owner().Position().y, her.z});
}

void RainCloud::CheckCollisions() {
    distanceToPlayer = LevelDistance(Owner().Position(), player->Position());
    rain->collision.enabled = distanceToPlayer <= collisionDistance;
}

void RainCloud::KeepOutOfShelters() {
    const Vec3 middle = Owner().Position();
    const float reach = std::max(rain->shape.size.x, rain->shape.size.y) / 2 * Owner().WorldScale().x;
    const Vec3 half(reach + kShelterReachMetres, kInfinity, reach + kShelterReachMetres);
    const Bounds column{middle - half, middle + half};
    for (ParticleSystem* falling : {rain.Get(), snow.Get()}) {
        if (!falling) continue;
        falling->keepOut.clear();
        for (const Bounds& shelter : shelters)
            if (shelter.Overlaps(column)) falling->keepOut.push_back(shelter);
    }
}

void RainCloud::CheckPuddles() {
    const auto away = [this](const Component& thing) { return Distance(thing.Owner().Position(), Owner().Position()); };
    checkPuddle = Next(checkPuddle, puddles.size());
    if (away(*puddles[checkPuddle]) > 2 * puddleRange) puddles[checkPuddle]->Owner().SetActive(false);
    if (distanceToPlayer > kPuddlesWithinMetres) return;

    checkZone = Next(checkZone, puddleZones.size());
    if (away(*puddleZones[checkZone]) < away(*puddleZones[currentZone])) currentZone = checkZone;
    const float elapsed = Time::Now() - lastSpawnTime;
    if (elapsed <= puddleCooldown) return;
    if (Rng().Chance(puddleChance * elapsed)) SpawnPuddle();
    lastSpawnTime = Time::Now();
}

void RainCloud::SpawnPuddle() {
    const BoxCollider& zone = *puddleZones[currentZone];
    const Vec2 scatter = Rng().InsideCircle();
    const Vec3 below = zone.Owner().WorldToLocal(Owner().Position() + Vec3(scatter.x, 0, scatter.y));
    Vec3 place =
        zone.Owner().LocalToWorld(glm::clamp(below, zone.center - zone.size / 2.0f, zone.center + zone.size / 2.0f));
    place.y = zone.Owner().Position().y;
    if (LevelDistance(place, Owner().Position()) > puddleRange || Distance(place, lastSpawn) < kPuddleSpacingMetres)
        return;

    LeafPile& puddle = FreePuddle();
    puddle.Owner().SetPosition(lastSpawn = place);
    puddle.Owner().SetActive(true);
    puddle.ResetPile();
}

LeafPile& RainCloud::FreePuddle() {
    for (LeafPile* puddle : puddles)
        if (!puddle->Owner().ActiveSelf()) return *puddle;
    return *puddles[std::exchange(testIndex, Next(testIndex, puddles.size()))];
}

Bounds RainShelter::Sheltered() const {
    Bounds box = Bounds::Around({}, Vec3(1)).Transformed(Owner().WorldMatrix());
    box.min.y = -kInfinity;
    return box;
}

void CloudProximity::OnFrame() {
    if (finished || !cloud->precipitating || LevelDistance(Owner().Position(), cloud->Owner().Position()) > range)
        return;
    if ((rain && cloud->Raining()) || (snow && cloud->Snowing())) progress += Time::Delta() * speed;
    OnProgressOut.Raise(progress);
    finished = progress >= 1;
    if (finished) OnFinish.Raise();
}

}  // namespace mirelo
