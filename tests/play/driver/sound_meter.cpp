/*
 * Measures how loud each part of the game's sound is, one frame at a time. Each stem has a mixer
 * of its own, registered with Audio, which it renders while listening and merely moves on
 * otherwise. Energy and hush counts gather until Restart clears them, and LevelOf turns them into
 * decibels and seconds.
 */
#include "play/driver/sound_meter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/time.h"

namespace mirelo {
namespace {

constexpr int kSamplesPerFrame = Mixer::kSampleRate / Time::kFramesPerSecond;

std::vector<AudioGroup> GroupsOf(std::string_view stem) {
    if (stem == "music") return {AudioGroup::Music};
    if (stem == "ambience") return {AudioGroup::Ambience};
    if (stem == "footsteps") return {AudioGroup::Footsteps, AudioGroup::BigFootsteps};
    // Any other name falls to the effects, so a new stem needs a line above.
    return {AudioGroup::Effects};
}

// Zero has no logarithm, so it gives the silent level, which is also the floor. A mean square of
// 0.01 gives 10 * -2 = -20 dB.
float DecibelsOf(double meanSquare) {
    return meanSquare > 0 ? std::max(Audio::kSilentDecibels, 10 * static_cast<float>(std::log10(meanSquare)))
                          : Audio::kSilentDecibels;
}

}  // namespace

struct SoundMeter::Stem {
    explicit Stem(std::string_view name) : name(name), mixer(GroupsOf(name)) {}

    void Hear() {
        // Two samples, left and right, for each step of the frame.
        std::vector<float> block(2 * kSamplesPerFrame);
        mixer.Render(block);
        double energy = 0;
        for (const float sample : block) energy += sample * sample;
        totalEnergy += energy;
        samples += block.size();
        // One frame at or above the threshold ends the stretch; the longest so far is kept
        // separately.
        hushFrames = DecibelsOf(energy / block.size()) < kHushDecibels ? hushFrames + 1 : 0;
        longestHushFrames = std::max(longestHushFrames, hushFrames);
    }

    void Skip() { mixer.Skip(kSamplesPerFrame); }

    void Restart() { totalEnergy = samples = hushFrames = longestHushFrames = 0; }

    std::string_view name;
    Mixer mixer;
    double totalEnergy = 0;
    size_t samples = 0;
    int hushFrames = 0;
    int longestHushFrames = 0;
};

SoundMeter::SoundMeter(bool listening) : listening(listening) {
    for (const std::string_view name : kStems) {
        stems.push_back(std::make_unique<Stem>(name));
        // Audio gets the mixer's address. Stems are held by pointer so that this address stays the
        // same when the vector grows.
        Use<Audio>().mixers.push_back(&stems.back()->mixer);
    }
}

SoundMeter::~SoundMeter() = default;

void SoundMeter::Hear() {
    for (auto& stem : stems) {
        if (listening)
            stem->Hear();
        else
            stem->Skip();
    }
}

void SoundMeter::Restart() {
    for (auto& stem : stems) stem->Restart();
}

SoundMeter::Level SoundMeter::LevelOf(std::string_view name) const {
    const auto found = std::ranges::find(stems, name, [](const auto& stem) { return stem->name; });
    if (found == stems.end()) throw std::invalid_argument("no such part of the sound: " + std::string(name));
    const Stem& stem = **found;
    // With nothing heard yet, the zero stands in for a division by zero and reads as silence.
    return {DecibelsOf(stem.samples ? stem.totalEnergy / stem.samples : 0),
            static_cast<float>(stem.longestHushFrames) / Time::kFramesPerSecond};
}

}  // namespace mirelo
