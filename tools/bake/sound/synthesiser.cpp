/*
 * Builds a sound effect by adding oscillator layers into one buffer of samples. Synthesise walks
 * the recipe, and each Layer adds its enveloped, filtered wave at its own start time. The finished
 * mix may get a room, is then either folded into a loop or faded at its ends, and is levelled
 * last. Random numbers flow from the one seed through a generator that seeds each layer in turn,
 * so the order of layers affects their noise.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace mirelo::bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kEffectDecibels = -17;
constexpr float kLoudnessWindowSeconds = 0.1f;
constexpr float kRoomTailSeconds = 0.5f;
constexpr float kLongestSeconds = 60;
/// Pitch and filters are worked out once for this many samples.
constexpr size_t kControlFrames = 16;

enum class Shape { Sine, Triangle, Saw, Noise };

Shape ShapeNamed(const std::string& name) {
    if (name == "sine") return Shape::Sine;
    if (name == "triangle") return Shape::Triangle;
    if (name == "saw") return Shape::Saw;
    if (name == "noise") return Shape::Noise;
    throw std::runtime_error("no such wave: " + name);
}

/// `{rate, depth}`; none when missing.
struct Modulation {
    explicit Modulation(const Value& pair) {
        // A missing pair leaves rate and depth at 0, which makes vibrato, tremolo and fm do
        // nothing.
        if (!pair) return;
        const std::vector<float> numbers = pair.Numbers();
        if (numbers.size() != 2) throw std::runtime_error("expected {rate, depth}");
        rate = numbers[0];
        depth = numbers[1];
    }

    float rate = 0;
    float depth = 0;
};

/// A frequency that glides through evenly spaced points over a layer's length.
class Glide {
public:
    explicit Glide(const Value& data) {
        for (const Value& point : data.IsNumber() ? std::vector{data} : data.Items()) {
            if (point.Number() <= 0) throw std::runtime_error("a frequency must be above 0");
            // Kept as logarithms so that a glide covers equal musical intervals in equal times:
            // from 100 to 400 Hz it passes 200 halfway.
            octaves.push_back(std::log2(point.Number()));
        }
    }

    explicit operator bool() const { return !octaves.empty(); }

    float At(float progress) const {
        // Needs at least one point. A single point gives place 0 and so a steady frequency.
        const float place = progress * (octaves.size() - 1);
        const size_t index = static_cast<size_t>(place);
        return std::exp2(std::lerp(octaves[index], octaves[std::min(index + 1, octaves.size() - 1)], place - index));
    }

private:
    std::vector<float> octaves;
};

/// A state-variable filter, which stays stable while it is swept.
class SweptFilter {
public:
    struct Output {
        float low, band;
    };

    SweptFilter(Glide frequency, float q) : frequency(std::move(frequency)), damping(1 / q) {}

    void Tune(float progress) {
        // The tangent runs to infinity at half the sample rate, so the ratio is held at 0.45. Tune
        // must come before Filter, since a scale of 0 lets no input through.
        slope = std::tan(kTurn / 2 * std::min(frequency.At(progress) / kBakeSampleRate, 0.45f));
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Filter(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The band output peaks at 1 / damping, so this factor brings the peak to 1 whatever the
        // q.
        return {low, band * damping};
    }

private:
    Glide frequency;
    float damping;
    float slope = 0, scale = 0, bandState = 0, lowState = 0;
};

/// One oscillator with its envelope and filters.
class Layer {
public:
    Layer(const Value& data, unsigned seed)
        : shape(ShapeNamed(data["wave"].String())),
          pitch(data["hz"]),
          start(data["at"].Number(0)),
          length(data["len"].Number()),
          gain(data["gain"].Number(1)),
          attack(data["attack"].Number(0.004f)),
          release(data["release"].Number(length * 0.3f)),
          decay(data["decay"].Number(0)),
          vibrato(data["vibrato"]),
          tremolo(data["tremolo"]),
          fm(data["fm"]),
          noise(seed) {
        if (!pitch) throw std::runtime_error("a layer needs hz");
        if (length <= 0 || start + length > kLongestSeconds) throw std::runtime_error("a layer's len is out of range");
        // Noise has no pitch of its own, so hz becomes the centre of a band filter instead.
        if (shape == Shape::Noise) bands.emplace_back(pitch, data["q"].Number(1));
        for (const Value& formant : data["formants"].Items()) bands.emplace_back(Glide(formant), data["q"].Number(4));
        if (data["low"]) lowPasses.emplace_back(Glide(data["low"]), 0.7f);
    }

    void AddTo(std::vector<float>& mix) {
        const size_t first = FramesIn(start);
        const size_t frames = FramesIn(length);
        mix.resize(std::max(mix.size(), first + frames));
        // Pitch and filters hold still within a block, while the envelope is drawn as a line
        // between the block's ends, which avoids steps in loudness. 40 frames make blocks of 16,
        // 16 and 8.
        for (size_t block = 0; block < frames; block += kControlFrames) {
            const size_t end = std::min(block + kControlFrames, frames);
            const float from = Envelope(static_cast<float>(block) / kBakeSampleRate);
            const float to = Envelope(static_cast<float>(end) / kBakeSampleRate);
            Tune(static_cast<float>(block) / frames);
            for (size_t i = block; i < end; ++i) {
                mix[first + i] += Filter(Oscillate()) * std::lerp(from, to, float(i - block) / (end - block));
            }
        }
    }

private:
    /// Both ends are quarter sines, so that noise overlapping itself round a loop keeps its power.
    float Envelope(float time) const {
        const auto ramp = [](float part, float whole) {
            // The first test also covers a whole of 0, so an attack of 0 starts at full level
            // without a division by zero.
            return part >= whole ? 1 : std::sin(kTurn / 4 * std::max(part, 0.0f) / whole);
        };
        // decay is the time in which the level falls to about 37%; 0 turns it off.
        const float dying = decay > 0 ? std::exp(-time / decay) : 1;
        // A depth of 0.4 swings the level between 0.6 and 1, starting at the low end.
        const float flutter = 1 - tremolo.depth * (0.5f + 0.5f * std::cos(kTurn * tremolo.rate * time));
        return gain * ramp(time, attack) * ramp(length - time, release) * dying * flutter;
    }

    void Tune(float progress) {
        const float time = progress * length;
        // The step is in turns per sample. Vibrato depth is a share of the pitch, so 0.01 bends it
        // by 1% each way.
        step = pitch.At(progress) * (1 + vibrato.depth * std::sin(kTurn * vibrato.rate * time)) / kBakeSampleRate;
        fmDepth = fm.depth * (decay > 0 ? std::exp(-time / decay) : 1);
        for (SweptFilter& band : bands) band.Tune(progress);
        for (SweptFilter& lowPass : lowPasses) lowPass.Tune(progress);
    }

    float Oscillate() {
        phase += step;
        phase -= std::floor(phase);
        switch (shape) {
            case Shape::Sine:
                // The fm rate is a multiple of the layer's pitch and not in Hz: rate 2 at 440 Hz
                // modulates at 880 Hz.
                fmPhase += step * fm.rate;
                fmPhase -= std::floor(fmPhase);
                return std::sin(kTurn * phase + fmDepth * std::sin(kTurn * fmPhase));
            case Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Shape::Saw: return 2 * phase - 1 - RoundedEdge();
            case Shape::Noise: return 2.0f * noise() / std::minstd_rand::max() - 1;
        }
        return 0;
    }

    /// Takes the aliasing out of the saw's jump.
    float RoundedEdge() const {
        // Distance from the jump in samples, negative before it. Half a sample after it nearness
        // is 0.5 and the result -0.25, which lifts the saw by 0.25; beyond one sample the
        // correction is 0.
        const float samplesPast = (phase < 0.5f ? phase : phase - 1) / step;
        const float nearness = std::max(0.0f, 1 - std::abs(samplesPast));
        return std::copysign(nearness * nearness, -samplesPast);
    }

    float Filter(float sample) {
        float shaped = bands.empty() ? sample : 0;
        // Bands run side by side on the same sample and are summed; the low pass then works on
        // that sum.
        for (SweptFilter& band : bands) shaped += band.Filter(sample).band;
        for (SweptFilter& lowPass : lowPasses) shaped = lowPass.Filter(shaped).low;
        return shaped;
    }

    Shape shape;
    Glide pitch;
    // release takes its default from length, so length must stay declared before it.
    float start, length, gain, attack, release, decay;
    Modulation vibrato, tremolo, fm;
    std::minstd_rand noise;
    std::vector<SweptFilter> bands, lowPasses;
    float phase = 0, fmPhase = 0, step = 0, fmDepth = 0;
};

/// Layers may be nested in lists to any depth, so that a helper can return several.
void AddLayers(const Value& list, std::mt19937& seeds, std::vector<float>& mix) {
    for (const Value& item : list.Items()) {
        if (item["wave"]) {
            // A seed is drawn for tonal layers too, so inserting any layer changes the noise of
            // those after it.
            Layer(item, seeds()).AddTo(mix);
        } else {
            AddLayers(item, seeds, mix);
        }
    }
}

/// A small soft room: a few damped echoes whose delays share no factor.
void AddRoom(std::vector<float>& mix, float amount) {
    constexpr size_t kDelays[] = {1117, 1361, 1693, 2039, 2459};
    constexpr float kFeedback = 0.6f;
    constexpr float kBrightness = 0.45f;
    mix.resize(mix.size() + FramesIn(kRoomTailSeconds));
    // Copied after the mix has grown, so that echoes can ring into the tail and each delay hears
    // the dry sound and not the other echoes.
    const std::vector<float> dry = mix;
    for (size_t delay : kDelays) {
        std::vector<float> echo(dry.size());
        for (size_t i = delay; i < dry.size(); ++i) {
            // Each repeat comes back at 0.6 of its level, and mixing with the previous sample
            // dulls it further.
            echo[i] = std::lerp(echo[i - 1], dry[i - delay] + kFeedback * echo[i - delay], kBrightness);
            mix[i] += echo[i] * amount / 2;
        }
    }
}

/// Whatever sounds past the end comes in again at the start, which leaves no seam.
void WrapAround(std::vector<float>& mix, size_t frames) {
    // With 100 frames, sample 230 is added to sample 30, so a tail longer than the loop folds in
    // several times. A shorter mix is padded with silence. frames must not be 0.
    for (size_t i = frames; i < mix.size(); ++i) mix[i % frames] += mix[i];
    mix.resize(frames);
}

}  // namespace

Wave Synthesise(const Value& recipe, unsigned seed) {
    Wave wave;
    std::mt19937 seeds(seed);
    AddLayers(recipe, seeds, wave.samples);
    if (wave.Peak() == 0) throw std::runtime_error("the sound is silent");
    // In Lua 0 counts as true, so a room of 0 still lengthens the sound by the tail. This comes
    // before the wrap so that the echoes cross the seam as well.
    if (recipe["room"]) AddRoom(wave.samples, recipe["room"].Number());
    if (const size_t loopFrames = FramesIn(recipe["loop"].Number(0))) {
        WrapAround(wave.samples, loopFrames);
    } else {
        wave.FadeEnds(0.0005f, 0.005f);
    }
    wave.Level(kEffectDecibels + recipe["level"].Number(0), kLoudnessWindowSeconds);
    return wave;
}

}  // namespace mirelo::bake
