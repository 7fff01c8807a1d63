#pragma once

#include <string>
#include <vector>

namespace mirelo::bake {

inline constexpr int kBakeSampleRate = 44100;

/// Sound being baked: interleaved samples, full scale at 1.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The root mean square of the loudest stretch of this length.
    float Loudness(float windowSeconds) const;
    /// Scales to this loudness, or as near as it can come without nearing full scale.
    void Level(float decibels, float windowSeconds);
    /// Brings both ends to silence, so that starting and ending make no click.
    void FadeEnds(float inSeconds, float outSeconds);
};

size_t FramesIn(double seconds);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Wave& wave);
/// The bytes of an Ogg Vorbis file.
std::string EncodeOgg(const Wave& wave);

}  // namespace mirelo::bake
