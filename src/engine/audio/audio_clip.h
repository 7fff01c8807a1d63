#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono or stereo recording. A WAV file is held as samples; an Ogg file stays packed and is unpacked as it plays.
class AudioClip {
public:
    /// `samples` are interleaved.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    /// From the bytes of a 16-bit WAV or an Ogg Vorbis file. Throws when they are neither.
    AudioClip(std::string name, std::string fileBytes);

    /// The file's name without folder or extension.
    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    /// Per channel.
    int SampleCount() const { return sampleCount; }
    /// In seconds.
    double Length() const { return static_cast<double>(sampleCount) / sampleRate; }

    /// Fills `out` with interleaved samples from `firstSample` on, starting again at the clip's end.
    void GetData(std::span<float> out, int firstSample) const;

private:
    friend class ClipReader;
    void ReadWav(std::string_view bytes);
    void ReadOggHeader();

    std::string name;
    int sampleRate = 0;
    int channels = 0;
    int sampleCount = 0;
    std::vector<int16_t> samples;
    std::string packed;
};

/// A sound of assets/sounds by name, such as "ding"; of several takes, the first. Throws when there is none.
AudioClipPtr LoadSound(std::string_view name);
/// All takes of a sound ("poof" gives "poof_1", "poof_2"), or the one sound of that name. Throws when there is none.
std::vector<AudioClipPtr> LoadSoundTakes(std::string_view name);
/// The sections of a tune of assets/music, such as "village" or "village_night". Throws when there is none.
std::vector<AudioClipPtr> LoadTune(std::string_view name);

}  // namespace mirelo
