/*
 * Adds the village's sounds to a scene that already has its terrain, its main camera and the
 * director made by AddWorldSound, whose clips and named players it uses without making its own.
 * The camera becomes the listener, terrain layers are mapped to step surfaces, and water loops
 * play at the fountain and along the stream. A box over the cafe then swaps music and ambience,
 * and tells the step clips of going inside or outside.
 */
#include "content/audio/village_sounds.h"

#include "content/audio/emitters.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/assets/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/script/data.h"
#include "game/layers.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/object_clips.h"
#include "game/presentation/audio/random_audio.h"
#include "game/presentation/audio/simple_spline.h"
#include "game/presentation/world/complex_trigger.h"

namespace mirelo {
namespace {

using SurfaceType = ObjectClips::SurfaceType;

constexpr float kWaterVolume = 0.25f;
constexpr float kWaterReachMetres = 20;
constexpr float kFountainPitch = 1.25f;
constexpr float kCafeHeightMetres = 7;

// The suffix test lets several kinds of grass share one sound, and a layer with an unlisted name
// falls back to dirt.
SurfaceType SurfaceOfLayer(std::string_view name) {
    if (name.ends_with("grass")) return SurfaceType::grass;
    if (name == "rock" || name == "paving") return SurfaceType::concrete;
    if (name == "sand") return SurfaceType::sand;
    if (name == "snow") return SurfaceType::snow;
    return SurfaceType::dirt;
}

void AddGroundSounds(TerrainCollider& ground, ObjectClips& clips) {
    auto& audio = ground.Owner().Add<TerrainAudio>();
    audio.objectClips = clips;
    // One entry per terrain layer, in the terrain's order, so that an index into the layers also
    // serves for Textures.
    for (const TerrainLayer& layer : ground.terrain->layers) audio.Textures.push_back(SurfaceOfLayer(layer.name));
}

AudioSource& AddRunningWater(SceneObject& object) {
    AudioSource& source = AddWorldSource(object);
    source.output.group = AudioGroup::Ambience;
    source.output.maxDistance = kWaterReachMetres;
    source.clip = LoadSound("stream_loop");
    source.volume = kWaterVolume;
    source.loop = source.playOnAwake = true;
    return source;
}

void AddStreamSound(SceneObject& parent, SceneObject& ears) {
    SceneObject& course = parent.AddChild("Stream Course");
    const float height = VillageSpot("pond").position.y;
    for (const Data& node : Data::Load("world/village.lua")["stream"].Items()) {
        // The file's nodes are flat pairs: the second number is z in the world, and the pond's
        // height serves for the whole course.
        course.AddChild("Point", {node.Vector2().x, height, node.Vector2().y});
    }
    auto& mover = AddRunningWater(parent.AddChild("Stream Sound")).Owner().Add<SimpleSplineMover>();
    mover.spline = course.Add<SimpleSpline>();
    mover.followObj = ears;
}

void WirePlace(Event<Collider&>& arrival, AudioManager& director, std::string_view music, std::string_view ambience) {
    // The names must be exactly those that AddWorldSound gave the director's children.
    const auto player = [&](std::string_view name) { return &director.Owner().Require(name).Require<RandomAudio>(); };
    arrival.Wire(director, &AudioManager::ChangeMusic, player(music));
    arrival.Wire(director, &AudioManager::ChangeAmbient, player(ambience));
}

void AddCafeMusicTrigger(AudioManager& director) {
    const Spot cafe = VillageSpot("cafe");
    SceneObject& room = director.Owner().AddChild("Cafe Music Trigger", cafe.position, cafe.Rotation());
    room.layer = layer::kTrigger;
    auto& box = room.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {cafe.size.x, kCafeHeightMetres, cafe.size.y};
    // The box is centred 3.5 m up, so that it spans from the cafe's floor to 7 m rather than
    // sinking half into the ground.
    box.center = kUp * kCafeHeightMetres / 2.0f;

    auto& trigger = room.Add<ComplexTrigger>();
    trigger.master = true;
    WirePlace(trigger.onTriggerEnter, director, "Cafe Music", "Indoor Ambience");
    // Leaving must undo everything that entering set, or the cafe's sound would go on outside.
    WirePlace(trigger.onTriggerExit, director, "Village Music", "Outdoor Ambience");
    trigger.onTriggerEnter.Wire(*director.objectClips, &ObjectClips::Inside);
    trigger.onTriggerExit.Wire(*director.objectClips, &ObjectClips::Outside);
}

}  // namespace

void AddVillageSounds(World& world) {
    auto& director = world.scene.Require<AudioManager>();
    SceneObject& ears = world.scene.Require("Main Camera");
    ears.Add<AudioListener>();
    AddGroundSounds(world.scene.Require<TerrainCollider>(), *director.objectClips);
    AddStreamSound(director.Owner(), ears);
    AddRunningWater(director.Owner().AddChild("Fountain Sound", VillageSpot("fountain").position)).pitch =
        kFountainPitch;
    AddCafeMusicTrigger(director);
}

}  // namespace mirelo
