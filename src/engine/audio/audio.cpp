/*
 * Tracks each sounding clip as a voice and turns the voices into orders for the mixers once a
 * frame. Starting or stopping only changes the voice list; the next `Update` reads the sources,
 * works out gain, pan and pitch, limits how many are heard and submits the result. Play positions
 * are then advanced by the frame clock, without asking a mixer, so they move the same way with no
 * sound device.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace mirelo {
namespace {

constexpr size_t kMaxAudibleVoices = 48;
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;
constexpr float kSpeedOfSound = 343;
/// In metres per second; anything faster is a jump of the camera or the source.
constexpr float kFastestDopplerSpeed = 40;
/// Even a sound straight to one side reaches the other ear a little.
constexpr float kWidestPan = 0.7f;

size_t VolumeGroupIndex(std::string_view group) {
    const auto found = std::ranges::find(Audio::kVolumeGroups, group);
    if (found == Audio::kVolumeGroups.end()) throw std::invalid_argument("no such volume group: " + std::string(group));
    return found - Audio::kVolumeGroups.begin();
}

// Every 20 decibels is a factor of ten, so -20 gives 0.1. The lowest setting gives exactly 0,
// which lets the surplus check treat such voices as silent.
float GainOfDecibels(float decibels) {
    return decibels <= Audio::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

// One playing clip. `order` is the part handed to the mixers; the other fields are what it is
// worked out from.
struct Audio::Voice {
    VoiceOrder order;
    Ref<AudioSource> source;
    bool followsSource = false;
    float volume = 1;
    float pitch = 1;
    int priority = AudioSource::kDefaultPriority;
    AudioOutput output;
    Vec3 position;
    // Empty until the voice is first placed relative to a listener, so that its first frame has no
    // Doppler shift.
    std::optional<float> lastDistance;
    double secondsPlayed = 0;

    float Gain() const { return std::max(order.leftGain, order.rightGain); }
    // A looping voice ends only when it is stopped.
    bool IsOver() const { return order.stop || (!order.loop && secondsPlayed >= order.clip->Length()); }

    void ReadSource() {
        if (!source) return;
        position = source->Owner().Position();
        output = source->output;
        priority = source->priority;
        // One-shots move with their source and use its output, but keep the volume and pitch they
        // were started with.
        if (!followsSource) return;
        volume = source->volume;
        pitch = source->pitch;
        order.loop = source->loop;
    }

    void AdvanceTo(double time) {
        // `time` is the end of the frame. A voice that starts a quarter into the frame gains three
        // quarters of it, one still waiting gains nothing, and later frames count in full. Pitch
        // scales the result, as a faster voice uses up its clip sooner.
        secondsPlayed += std::clamp<double>(time - order.startTime, 0, Time::kFrameSeconds) * order.pitch;
        order.isNew = false;
    }
};

Audio::Audio() {
    RunEvery(Phase::Audio, [this] { Update(); });
}

Audio::~Audio() {
    // `orders` still holds what was last submitted, so resending it marked as stopped ends those
    // voices in the mixers.
    for (VoiceOrder& order : orders) order.stop = true;
    for (Mixer* mixer : mixers) mixer->Submit(0, orders);
}

double Audio::Clock() const {
    return static_cast<double>(Time::Frame()) / Time::kFramesPerSecond;
}

float Audio::GetVolume(std::string_view group) const {
    return groupDecibels[VolumeGroupIndex(group)];
}

void Audio::SetVolume(std::string_view group, float decibels) {
    // NaN leaves the volume as it was; other values are held within -80..0.
    if (!std::isnan(decibels)) groupDecibels[VolumeGroupIndex(group)] = Clamp(decibels, kSilentDecibels, 0);
}

void Audio::PlayOneShot(AudioClipPtr clip, float volume, float pitch) {
    if (!clip) return;
    Voice& voice = Start(std::move(clip));
    voice.volume = volume;
    voice.pitch = pitch;
}

int Audio::TimesStarted(std::string_view clipPrefix) const {
    int count = 0;
    for (const auto& [name, times] : timesStarted) count += name.starts_with(clipPrefix) ? times : 0;
    return count;
}

float Audio::GainOf(std::string_view clipPrefix) const {
    float gain = 0;
    for (const Voice& voice : voices) {
        // Voices still waiting for their start time have played nothing and are left out.
        if (voice.secondsPlayed > 0 && voice.order.clip->Name().starts_with(clipPrefix))
            gain = std::max(gain, voice.Gain());
    }
    return gain;
}

// The reference points into `voices`, so it must not be kept past the next start or update, which
// may move the elements. Ids begin at 1, which leaves 0 to mean no voice.
Audio::Voice& Audio::Start(AudioClipPtr clip) {
    ++timesStarted[clip->Name()];
    Voice& voice = voices.emplace_back();
    voice.order = {.id = ++lastVoiceId, .clip = std::move(clip), .startTime = Clock(), .isNew = true};
    return voice;
}

uint64_t Audio::StartClip(AudioSource& source, std::optional<double> startTime) {
    Voice& voice = Start(source.clip);
    voice.source = source;
    voice.followsSource = true;
    voice.order.scheduled = startTime.has_value();
    voice.order.startTime = startTime.value_or(Clock());
    return voice.order.id;
}

void Audio::StartOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale) {
    Voice& voice = Start(std::move(clip));
    voice.source = source;
    voice.volume = source.volume * volumeScale;
    voice.pitch = source.pitch;
    // Takes the place and output now rather than waiting for the next update.
    voice.ReadSource();
}

void Audio::Stop(uint64_t voiceId) {
    // The voice stays in the list until `Update` has passed the stop on to the mixers.
    for (Voice& voice : voices) voice.order.stop |= voice.order.id == voiceId;
}

void Audio::StopAll(const AudioSource& source) {
    for (Voice& voice : voices) voice.order.stop |= voice.source == &source;
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.IsOver(); });
}

int Audio::PlayPosition(uint64_t voiceId) const {
    for (const Voice& voice : voices) {
        if (voice.order.id != voiceId || voice.IsOver()) continue;
        const AudioClip& clip = *voice.order.clip;
        // Wraps for loops: 2.5 seconds into a 2-second clip at 48000 Hz is sample 120000 % 96000 =
        // 24000.
        return static_cast<int>(std::llround(voice.secondsPlayed * clip.SampleRate()) % clip.SampleCount());
    }
    return 0;
}

void Audio::Update() {
    for (Voice& voice : voices) {
        voice.ReadSource();
        Place(voice);
    }
    SilenceSurplusVoices();
    if (!mixers.empty()) {
        orders.clear();
        for (const Voice& voice : voices) orders.push_back(voice.order);
        for (Mixer* mixer : mixers) mixer->Submit(Clock(), orders);
    }
    // Advancing comes after submitting, because it clears `isNew`, and finished voices are erased
    // last so that the mixers still receive their stop.
    for (Voice& voice : voices) voice.AdvanceTo(Clock() + Time::kFrameSeconds);
    std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
}

void Audio::Place(Voice& voice) const {
    const AudioOutput& output = voice.output;
    float gain = Clamp01(voice.volume) * GroupGain(output.group);
    float pitch = voice.pitch;
    float pan = 0;
    // The listener enabled last is the one that hears.
    if (output.spatialBlend > 0 && !listeners.empty()) {
        const SceneObject& ears = listeners.back()->Owner();
        const Vec3 offset = voice.position - ears.Position();
        const float distance = Length(offset);
        const float speedAway = (distance - voice.lastDistance.value_or(distance)) / Time::kFrameSeconds;
        voice.lastDistance = distance;
        // A half blend with a distance gain of 0.2 gives 0.6.
        gain *= Lerp(1, output.GainAt(distance), output.spatialBlend);
        // A spread of 0 keeps the full pan, and 180 or more centres the sound.
        pan =
            Dot(Normalized(offset), ears.Right()) * output.spatialBlend * Clamp01(1 - output.spread / 180) * kWidestPan;
        // Moving away lowers the pitch: 34.3 metres per second at a Doppler level of 1 gives a
        // factor of 0.9.
        if (std::abs(speedAway) < kFastestDopplerSpeed) pitch *= 1 - output.dopplerLevel * speedAway / kSpeedOfSound;
    }
    voice.order.group = output.group;
    voice.order.pitch = Clamp(pitch, kLowestPitch, kHighestPitch);
    // The square roots keep the summed power of both ears the same wherever the sound is panned;
    // in the centre each ear gets `gain`.
    voice.order.leftGain = gain * std::sqrt(1 - pan);
    voice.order.rightGain = gain * std::sqrt(1 + pan);
}

// They keep their place in their clips, and are heard again when there is room.
void Audio::SilenceSurplusVoices() {
    if (voices.size() <= kMaxAudibleVoices) return;
    // Audible voices come first, then lower priority numbers, then louder ones. The sort is stable
    // so that equal voices do not trade places from frame to frame and flicker in and out at the
    // limit.
    std::ranges::stable_sort(
        voices, {}, [](const Voice& voice) { return std::tuple(voice.Gain() == 0, voice.priority, -voice.Gain()); });
    for (size_t i = kMaxAudibleVoices; i < voices.size(); ++i) voices[i].order.leftGain = voices[i].order.rightGain = 0;
}

float Audio::GroupGain(AudioGroup group) const {
    const float master = GainOfDecibels(groupDecibels.front());
    if (group == AudioGroup::Master) return master;
    // Footsteps and BigFootsteps have no volume of their own, so `min` maps them to Effects.
    // Master multiplies in: -20 decibels on both gives 0.1 * 0.1 = 0.01.
    return master * GainOfDecibels(groupDecibels[static_cast<int>(std::min(group, AudioGroup::Effects))]);
}

}  // namespace mirelo
