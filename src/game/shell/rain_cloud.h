#pragma once

#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"

namespace mirelo {

class AudioSource;
class BoxCollider;
class FollowSpline;
class LeafPile;
class StoreInterior;

/// Ground on the level: x from `min.x` to `max.x`, z from `min.y` to `max.y`.
struct LevelArea {
    Vec2 min{0}, max{0};

    bool Empty() const { return min.x >= max.x || min.y >= max.y; }
    /// With the edge moved out by `margin` metres.
    bool Holds(Vec3 place, float margin = 0) const {
        return place.x >= min.x - margin && place.x <= max.x + margin && place.z >= min.y - margin &&
               place.z <= max.y + margin;
    }
};

/// Marks the box of its object as under a roof or an awning: no rain or snow falls in it or anywhere below it, also
/// while the roof is cut away for the view.
class RainShelter : public Component {
public:
    /// In the world, down to the ground.
    Bounds Sheltered() const;
};

/// A cloud that grows in to rain or snow, and shrinks away. Its object is inactive in between.
class RainCloud : public Component {
public:
    /// Each stops the cloud instead when that is falling already.
    void StartRain();
    void StartSnow();
    void Stop();
    bool Raining() const { return precipitating && rain->IsEmitting(); }
    bool Snowing() const { return precipitating && snow && snow->IsEmitting(); }
    /// Full size: only now does what it lets fall reach the ground, as a smaller cloud lets its drops fall slower.
    bool Grown() const { return t >= 1; }
    /// Whether what it lets fall comes down on the player: her own cloud's always does, a region's shower wherever she
    /// is in that region, and any other cloud's within `metres` of her.
    bool FallsWithin(float metres) const {
        if (playerCloud) return !waitingOutside;
        return region.Empty() ? distanceToPlayer <= metres : playerInRegion;
    }
    /// Her own cloud does not come indoors: it shrinks away at the door, still raining or snowing, and grows in again
    /// over her as she steps out.
    bool WaitingOutside() const { return waitingOutside; }

    void OnCreate() override;
    void OnFrame() override;

    /// It appears above the player, and has no collisions and no puddles.
    bool playerCloud = false;
    bool precipitating = false;
    Ref<ParticleSystem> rain, snow;
    float transitionSpeed = 1;  ///< of its full size, a second
    float t = 0;
    float collisionDistance = 10;  ///< metres, on the level
    float distanceToPlayer = 999;
    Ref<AudioSource> audio;
    Ref<FollowSpline> spline;  ///< optional; shown and hidden with the cloud; it lets go while the cloud keeps over her
    /// Where a shower of this cloud falls: on all of it out of doors, so the cloud keeps over the player while she is
    /// there. Empty for a cloud that rains only where it drifts.
    LevelArea region;
    bool playerInRegion = false;

    /// In the world; its rain and snow keep out of those near it.
    std::vector<Bounds> shelters;
    /// In the world: rooms whose walls are cut down before the camera while she is at the café, up to their roofs.
    /// What falls before them then is not drawn, for it would seem to fall inside.
    std::vector<Bounds> cutAway;
    /// A shop a player walks into, and its room up to the top of its roof: its front is cut away while she is inside.
    struct ShopRoom {
        Ref<StoreInterior> shop;
        Bounds room;
    };
    /// In the world: what falls before one of them while she is inside is not drawn, as for the café.
    std::vector<ShopRoom> walkIns;

    bool spawnPuddles = false;
    std::vector<Ref<LeafPile>> puddles;
    std::vector<Ref<BoxCollider>> puddleZones;
    float puddleRange = 20;
    float puddleCooldown = 5;    ///< seconds
    float puddleChance = 0.25f;  ///< for each second since the last try

private:
    void Start(ParticleSystem& wanted, ParticleSystem* other);
    void SetShown(bool shown);
    void KeepOverPlayer();
    void WaitOutsideWhileSheIsIn();
    bool PlayerIndoors() const;
    void HideBeforeCutAwayRooms();
    void CheckCollisions();
    void KeepOutOfShelters();
    void CheckPuddles();
    void SpawnPuddle();
    LeafPile& FreePuddle();

    Vec3 defaultScale{1};
    bool waitingOutside = false;
    Ref<SceneObject> player;
    int currentZone = 0, checkZone = 0, checkPuddle = 0, testIndex = 0;
    float lastSpawnTime = 0;
    Vec3 lastSpawn;
};

/// A goal that is reached by keeping its object under a cloud for long enough.
class CloudProximity : public Component {
public:
    void OnFrame() override;

    Ref<RainCloud> cloud;
    bool rain = true;  ///< counts
    bool snow = false;
    float range = 4;  ///< metres, on the level
    float speed = 1;  ///< progress a second
    float progress = 0;
    bool finished = false;
    Event<float> OnProgressOut;
    Event<> OnFinish;
};

}  // namespace mirelo
