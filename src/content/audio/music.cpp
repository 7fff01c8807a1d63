/*
 * Builds the music and ambience players and the director that holds the current ones. Each is a
 * RandomAudio on a child object, with silent sources to play through, and a day player has its
 * night twin on a child of its own. The menu's director gets just the title tune; in the world the
 * village players start as current and the others wait to be found by name. A clock, if the hub
 * has one, tells the world's director of morning and night.
 */
#include "content/audio/music.h"

#include "content/world/world_scene.h"
#include "game/presentation/audio/object_clips.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kMusicVolume = 0.8f;
constexpr float kOutdoorVolume = 0.5f;
constexpr float kIndoorVolume = 0.14f;
constexpr float kFadeSeconds = 1.2f;

RandomAudio& AddClipPlayer(SceneObject& parent, std::string name, float volume) {
    auto& player = parent.AddChild(std::move(name)).Add<RandomAudio>();
    player.masterVolume = volume;
    // The fade step is scaled by the volume, so that loud and quiet players alike take 1.2 s: for
    // 0.8 that is 0.8 / 1.2, about 0.67 a second, times the length of one frame.
    player.fadeSpeed = volume * Time::kFrameSeconds / kFadeSeconds;
    return player;
}

AudioSource& AddSourceTo(RandomAudio& player, AudioGroup group) {
    auto& source = player.Owner().Add<AudioSource>();
    source.output.group = group;
    // Starts silent, for the player's fade to bring up.
    source.volume = 0;
    player.audioSourceArray.emplace_back(source);
    return source;
}

/// Any section may follow any other.
RandomAudio& AddTune(SceneObject& parent, const std::string& tune) {
    RandomAudio& player = AddClipPlayer(parent, tune, kMusicVolume);
    player.audioClipArray = LoadTune(tune);
    const size_t count = player.audioClipArray.size();
    for (size_t clip = 0; clip < count; ++clip) {
        std::vector<bool>& mayFollow = player.m_Loops.emplace_back(count).ClipArray;
        // Of three sections, the second gets the row true, false, true. A lone section may follow
        // itself, or nothing could come after it.
        for (size_t next = 0; next < count; ++next) mayFollow[next] = next != clip || count == 1;
    }
    for (int turn = 0; turn < 2; ++turn) AddSourceTo(player, AudioGroup::Music).priority = 0;
    return player;
}

RandomAudio& AddLoops(SceneObject& parent, std::string name, float volume, std::initializer_list<const char*> sounds) {
    RandomAudio& player = AddClipPlayer(parent, std::move(name), volume);
    player.ambient = true;
    for (const char* sound : sounds) {
        // Each sound gets its own source at the same index, so breeze and birds can sound
        // together.
        player.audioClipArray.push_back(LoadSound(sound));
        AddSourceTo(player, AudioGroup::Ambience).loop = true;
    }
    return player;
}

RandomAudio& AddAmbience(SceneObject& parent, std::string name, float volume) {
    RandomAudio& day = AddLoops(parent, std::move(name), volume, {"breeze", "birds"});
    day.nightVersion = AddLoops(day.Owner(), "Night", volume, {"breeze", "crickets"});
    return day;
}

RandomAudio& AddNamedMusic(SceneObject& parent, std::string name, std::string_view tune) {
    RandomAudio& music = AddMusic(parent, tune);
    // AddMusic names the object after the tune; the place's name replaces it, since the cafe
    // trigger looks players up by name.
    music.Owner().name = std::move(name);
    return music;
}

ObjectClips::Surface StepsOf(const std::string& walker) {
    const auto on = [&](const char* surface) { return LoadSoundTakes("step_" + walker + "_" + surface); };
    // Filled by position, so the order must match the fields of Surface.
    return {on("wood"), on("grass"), on("dirt"), on("concrete"), on("snow"), on("sand"), on("wet")};
}

ObjectClips& AddStepClips(SceneObject& object) {
    auto& clips = object.Add<ObjectClips>();
    clips.humanClips = StepsOf("human");
    clips.smallAnimalClips = StepsOf("small");
    clips.bigAnimalClips = StepsOf("big");
    return clips;
}

void FollowClock(AudioManager& director, TimeDateManager& clock) {
    director.timeDate = clock;
    clock.OnMorning.Wire(director, &AudioManager::Day);
    clock.OnNight.Wire(director, &AudioManager::Night);
}

}  // namespace

RandomAudio& AddMusic(SceneObject& parent, std::string_view tune) {
    RandomAudio& day = AddTune(parent, std::string(tune));
    day.nightVersion = AddTune(day.Owner(), std::string(tune) + "_night");
    return day;
}

AudioManager& AddMenuMusic(Scene& scene) {
    auto& director = scene.Add("Audio").Add<AudioManager>();
    director.currentMusic = AddMusic(director.Owner(), "title");
    director.playsThroughLoads = true;
    return director;
}

void AddWorldSound(World& world) {
    SceneObject& audio = world.scene.Add("Audio");
    auto& director = audio.Add<AudioManager>();
    director.currentMusic = AddNamedMusic(audio, "Village Music", "village");
    director.currentAmbient = AddAmbience(audio, "Outdoor Ambience", kOutdoorVolume);
    director.objectClips = AddStepClips(audio);
    AddNamedMusic(audio, "Cafe Music", "cafe");
    AddNamedMusic(audio, "Cooking Music", "cooking");
    AddAmbience(audio, "Indoor Ambience", kIndoorVolume);
    if (TimeDateManager* clock = world.hub.m_TimeDate) FollowClock(director, *clock);
}

}  // namespace mirelo
