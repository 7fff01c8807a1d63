/*
 * Turns rows of data into the places townsfolk go to. AddPlaces makes an object with an
 * NPCLocation for a row and registers it by name, and the row's activities become child objects
 * that can be used there. Both places and activities get their position from ReadStance, which
 * works from a named spot of the village. Benches are not made here but taken from the scene, so
 * they have to exist before AddPlaces runs.
 */
#include "content/people/places.h"

#include <fmt/format.h>

#include "content/world/village.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/script/data.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/sleep_use_object.h"
#include "game/player/parts/animation_prop.h"

namespace mirelo {
namespace {

/// Sparkles that drift up from the door of someone asleep.
void AddDreams(SceneObject& door) {
    auto& dreams = door.AddChild("Dreams", {0, 1.9f, -0.4f}, LookRotation(kUp, kForward)).Add<ParticleSystem>();
    dreams.material = ParticleMaterial(ParticleSprite::Sparkle);
    dreams.playOnEnable = false;
    dreams.shape.kind = EmitterShape::Kind::Cone;
    dreams.shape.radius = 0.2f;
    // At 1.5 a second and 3 seconds of life, about four or five sparkles are in the air at once,
    // rising about a metre at their starting speed.
    dreams.rate = 1.5f;
    dreams.startSpeed = 0.35f;
    dreams.startSize = {0.15f, 0.3f};
    dreams.startLifetime = 3;
    dreams.sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}};
    dreams.palette = {Color::Hex(0xffe27a), Color::Hex(0xc9b0f0)};
}

AnimationProp& AddProp(SceneObject& activity, const std::string& model) {
    SceneObject& object = activity.AddChild("Prop");
    SpawnModel(object, "things/" + model);
    object.SetActive(false);
    auto& prop = object.Add<AnimationProp>();
    prop.spawnParent = activity;
    prop.handPos = {0.025f, -0.035f, 0};
    prop.handEuler = {90, 0, 0};
    return prop;
}

void AddActivity(SceneObject& place, const Data& row) {
    SceneObject& object = place.AddChild(row["name"].Text());
    const Stance stance = ReadStance(row);
    object.SetPose(stance.position, stance.rotation);
    const bool sleep = row["sleep"].Bool(false);
    UseObject& pastime = sleep ? object.Add<SleepUseObject>() : object.Add<UseObject>();
    pastime.NPCUseable = !row["by_appointment"].Bool(false);
    // A bed stops here, so its row needs no `animation`, and a `prop` in it is ignored.
    // `by_appointment` is read above and still counts.
    if (sleep) return AddDreams(object);
    pastime.DoAnimation = row["animation"].Text();
    pastime.moveToPosition = true;
    if (row["prop"]) pastime.prop = AddProp(object, row["prop"].Text());
}

NPCLocation& AddPlace(SceneObject& parent, const Data& row) {
    // Only the position is used, so a `turn` in a place's own row changes nothing.
    SceneObject& object = parent.AddChild(row["name"].Text(), ReadStance(row).position);
    auto& place = object.Add<NPCLocation>();
    place.wanderRange = row["range"].Float(3);
    for (const Data& activity : row["activities"].Items()) AddActivity(object, activity);
    for (const Data& bench : row["benches"].Items()) {
        // Bench 3 in the row is the object "Bench 3". Listed under two places, it ends up with the
        // later one.
        parent.GetScene().Require(fmt::format("Bench {}", bench.Int())).SetParent(&object);
    }
    return place;
}

}  // namespace

Stance ReadStance(const Data& row) {
    const auto spot = VillageSpot(row["spot"].Text());
    const Vec2 offset = row["offset"].Vector2({});
    // The offset follows the spot's yaw but not `turn`, which changes only the facing. With a yaw
    // of 180, an offset of {1, 2} and a turn of 30, the position moves by -1 in x and -2 in z, and
    // the facing is 210.
    return {spot.position + Euler(0, spot.yaw, 0) * Vec3(offset.x, 0, offset.y),
            Euler(0, spot.yaw + row["turn"].Float(0), 0)};
}

LocationsManager& AddPlaces(Scene& scene, const Data& places) {
    SceneObject& holder = scene.Add("Places");
    auto& registry = holder.Add<LocationsManager>();
    for (const Data& row : places.Items()) registry.locations.push_back({row["name"].Text(), AddPlace(holder, row)});
    return registry;
}

}  // namespace mirelo
