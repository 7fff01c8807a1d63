/*
 * Renders a score section to a stereo wave with FluidSynth. Play gives each track a channel, turns
 * the notes into one sorted list of key changes, and alternates between rendering up to a change
 * and applying it; the result is then faded and levelled. One synthesiser serves successive
 * sections, so each call sets its channels up again and silences the voices at the end.
 */
#include "band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <stdexcept>

namespace mirelo::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float kMusicDecibels = -19;
constexpr float kLoudnessWindowSeconds = 3;
constexpr float kClosingFadeSeconds = 0.25f;
constexpr int kChannels = 16;
constexpr int kDrumBank = 128;
enum Controller { kVolume = 7, kPan = 10, kReverb = 91 };

/// A key going down, or coming up when its velocity is 0.
struct KeyChange {
    // The defaulted comparison goes by member order, so the order matters: at the same frame
    // velocity 0 sorts first, and a repeated key is released before it is struck again.
    size_t frame;
    int velocity, channel, key;

    auto operator<=>(const KeyChange&) const = default;
};

fluid_settings_t* NewSettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kBakeSampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);  // unpacking the whole font takes seconds
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    return settings;
}

int ToMidi(float fraction) {
    // Rounds down: 0.5 gives 63 and 0.8 gives 101. A force below 1/127 gives 0, which is a release
    // and not a quiet note.
    return std::clamp(static_cast<int>(fraction * 127), 0, 127);
}

std::vector<KeyChange> KeyChanges(const std::vector<Value>& tracks, double beatSeconds) {
    std::vector<KeyChange> changes;
    for (int channel = 0; channel < std::ssize(tracks); ++channel) {
        for (const Value& note : tracks[channel]["notes"].Items()) {
            const double beat = note["beat"].Number();
            const int key = note["key"].Integer();
            changes.push_back({FramesIn(beat * beatSeconds), ToMidi(note["force"].Number()), channel, key});
            // At tempo 120 a beat is 0.5 s, so a note at beat 2 lasting 1 beat goes down at 1.0 s
            // and up at 1.5 s.
            changes.push_back({FramesIn((beat + note["beats"].Number()) * beatSeconds), 0, channel, key});
        }
    }
    std::ranges::sort(changes);
    return changes;
}

}  // namespace

Band::Band()
    : settings(NewSettings(), delete_fluid_settings), synth(new_fluid_synth(settings.get()), delete_fluid_synth) {
    font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
}

Wave Band::Play(const Value& section) {
    const std::vector<Value> tracks = section["tracks"].Items();
    if (std::ssize(tracks) > kChannels) throw std::runtime_error("too many tracks");
    if (section["tempo"].Number() <= 0) throw std::runtime_error("the tempo must be above 0");
    const double beatSeconds = 60.0 / section["tempo"].Number();
    const size_t frames = FramesIn(section["beats"].Number() * beatSeconds);
    for (int channel = 0; channel < std::ssize(tracks); ++channel) SeatPlayer(channel, tracks[channel]);

    Wave wave{2, {}};
    for (const KeyChange& change : KeyChanges(tracks, beatSeconds)) {
        // Changes past the end are still sent, but the min stops them from lengthening the wave.
        RenderUpTo(std::min(change.frame, frames), wave);
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
    }
    RenderUpTo(frames, wave);
    fluid_synth_all_sounds_off(synth.get(), -1);

    wave.FadeEnds(0.003f, kClosingFadeSeconds);
    wave.Level(kMusicDecibels + section["level"].Number(0), kLoudnessWindowSeconds);
    return wave;
}

void Band::SeatPlayer(int channel, const Value& track) {
    const int bank = track["drums"] ? kDrumBank : 0;
    if (fluid_synth_program_select(synth.get(), channel, font, bank, track["program"].Integer()) == FLUID_FAILED) {
        throw std::runtime_error("the sound font has no such instrument");
    }
    // The defaults are sent too, since a channel would otherwise keep the values of the section
    // before.
    fluid_synth_cc(synth.get(), channel, kVolume, ToMidi(track["volume"].Number(0.8f)));
    fluid_synth_cc(synth.get(), channel, kPan, ToMidi(0.5f + track["pan"].Number(0) / 2));
    fluid_synth_cc(synth.get(), channel, kReverb, ToMidi(track["reverb"].Number(0.4f)));
}

void Band::RenderUpTo(size_t frame, Wave& wave) {
    const size_t done = wave.Frames();
    if (frame <= done) return;
    wave.samples.resize(frame * 2);
    // Taken after the resize, which may move the samples. Left and right start at offsets 0 and 1
    // and both step by 2, which interleaves them.
    float* out = &wave.samples[done * 2];
    fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
}

}  // namespace mirelo::bake
