#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"

namespace mirelo {

/// How one playing clip should sound from now on.
struct VoiceOrder {
    uint64_t id = 0;
    AudioClipPtr clip;
    double startTime = 0;  ///< on the game's audio clock
    bool scheduled = false;
    bool loop = false;
    bool stop = false;
    bool isNew = false;
    AudioGroup group = AudioGroup::Effects;
    float pitch = 1;
    float leftGain = 0;
    float rightGain = 0;
};

/// Adds voices up into stereo samples. The game submits orders and never reads anything back, so it plays the same
/// with or without a mixer. `Render` may run on another thread.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    /// One that hears only some groups measures them apart; by default it hears everything.
    explicit Mixer(std::vector<AudioGroup> heard = {});
    ~Mixer();

    /// `now` is the game's audio clock. A voice plays on until it is stopped or its clip ends.
    void Submit(double now, std::span<const VoiceOrder> orders);
    /// Fills `stereo` with the next interleaved samples.
    void Render(std::span<float> stereo);
    /// Moves on by that many frames as `Render` would, unpacking nothing: a clip heard later goes on from where it is.
    void Skip(int64_t frames);

private:
    class Voice;
    int64_t StartFrame(double now, const VoiceOrder& order) const;

    const std::vector<AudioGroup> heard;
    std::mutex mutex;
    std::vector<Voice> voices;
    int64_t framesRendered = 0;
};

}  // namespace mirelo
