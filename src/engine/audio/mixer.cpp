#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_reader.h"

namespace mirelo {
namespace {

/// Each sample closes this share of the gap to a new gain: about 4 ms, too slow to click.
constexpr float kGainEasing = 1.0f / 180;
constexpr float kInaudibleGain = 1e-4f;
/// Louder sums are bent smoothly toward full scale instead of being cut off.
constexpr float kLimiterKnee = 0.8f;

float Limit(float sample) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0) return sample;
    constexpr float kHeadroom = 1 - kLimiterKnee;
    return std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

class Mixer::Voice {
public:
    Voice(const VoiceOrder& order, int64_t startFrame)
        : order(order), startFrame(startFrame), reader(*order.clip), left(order.leftGain), right(order.rightGain) {}

    /// `firstFrame` is the mixer's count of frames at the start of `stereo`.
    void AddTo(std::span<float> stereo, int64_t firstFrame) {
        const int64_t frames = stereo.size() / 2;
        const int64_t wait = std::clamp<int64_t>(startFrame - firstFrame, 0, frames);
        if (wait > 0 && order.stop) left = right = 0;
        if (IsSilent()) {
            position += (frames - wait) * Step();
            return;
        }
        for (int64_t i = wait; i < frames; ++i) {
            const ClipReader::Frame frame = Interpolate();
            left += (order.leftGain - left) * kGainEasing;
            right += (order.rightGain - right) * kGainEasing;
            stereo[2 * i] += frame.left * left;
            stereo[2 * i + 1] += frame.right * right;
            position += Step();
        }
    }

    /// As `AddTo`, hearing nothing: the gains are where they were heading.
    void SkipFrom(int64_t frames, int64_t firstFrame) {
        const int64_t wait = std::clamp<int64_t>(startFrame - firstFrame, 0, frames);
        left = order.leftGain;
        right = order.rightGain;
        position += (frames - wait) * Step();
    }

    bool IsOver() const { return (order.stop && IsSilent()) || (!order.loop && position >= order.clip->SampleCount()); }

    /// Whether a clip starting at this time of the game's clock is meant to join on to this one.
    bool LeadsInto(double startTime) const {
        return order.scheduled && !order.stop &&
               std::abs(order.startTime + order.clip->Length() - startTime) < 0.5 / kSampleRate;
    }

    int64_t EndFrame() const { return startFrame + std::llround(order.clip->Length() * kSampleRate); }

    VoiceOrder order;

private:
    double Step() const { return static_cast<double>(order.pitch) * order.clip->SampleRate() / kSampleRate; }
    bool IsSilent() const { return std::max({left, right, order.leftGain, order.rightGain}) < kInaudibleGain; }

    ClipReader::Frame Read(int64_t index) { return reader.At(order.loop ? index % order.clip->SampleCount() : index); }

    /// Keeps the pair of frames around the position, so that the reader only ever moves forward.
    ClipReader::Frame Interpolate() {
        const int64_t index = static_cast<int64_t>(position);
        if (index != pairIndex) {
            before = index == pairIndex + 1 ? after : Read(index);
            after = Read(index + 1);
            pairIndex = index;
        }
        const float t = static_cast<float>(position - index);
        return {before.left + (after.left - before.left) * t, before.right + (after.right - before.right) * t};
    }

    int64_t startFrame;
    ClipReader reader;
    float left, right;
    double position = 0;
    int64_t pairIndex = -2;
    ClipReader::Frame before, after;
};

Mixer::Mixer(std::vector<AudioGroup> heard) : heard(std::move(heard)) {}
Mixer::~Mixer() = default;

void Mixer::Submit(double now, std::span<const VoiceOrder> orders) {
    const std::lock_guard lock(mutex);
    std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
    for (const VoiceOrder& order : orders) {
        if (!heard.empty() && std::ranges::find(heard, order.group) == heard.end()) continue;
        auto voice = std::ranges::find(voices, order.id, [](const Voice& known) { return known.order.id; });
        if (voice == voices.end()) {
            if (order.isNew && !order.stop) voices.emplace_back(order, StartFrame(now, order));
            continue;
        }
        voice->order = order;
        if (order.stop) voice->order.leftGain = voice->order.rightGain = 0;
    }
}

// The game's clock and the device's drift apart, so a clip that follows another is placed by that one's last sample.
int64_t Mixer::StartFrame(double now, const VoiceOrder& order) const {
    if (!order.scheduled) return framesRendered;
    for (const Voice& voice : voices) {
        if (voice.LeadsInto(order.startTime)) return std::max(voice.EndFrame(), framesRendered);
    }
    return framesRendered + std::llround(std::max(order.startTime - now, 0.0) * kSampleRate);
}

void Mixer::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) voice.AddTo(stereo, framesRendered);
    framesRendered += stereo.size() / 2;
    for (float& sample : stereo) sample = Limit(sample);
}

void Mixer::Skip(int64_t frames) {
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) voice.SkipFrom(frames, framesRendered);
    framesRendered += frames;
}

}  // namespace mirelo
