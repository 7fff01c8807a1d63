/*
 * Finds sound files by name, reads them into clips and keeps each clip for later calls. A WAV file
 * is unpacked into samples at once, while an Ogg file keeps its bytes and only its header is read
 * here. The two readers report failure by leaving the rate or counts at zero, which the
 * constructor checks afterwards. Loading by name tries the plain name first and then numbered
 * files.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/assets/asset_path.h"
#include "engine/audio/clip_reader.h"
#include "engine/core/files.h"

namespace mirelo {
namespace {

constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFormatBytes = 16;

// Copies the bytes because a chunk may start at an address not aligned for `Number`. The caller
// must make sure that enough bytes follow `offset`.
template <class Number>
Number NumberAt(std::string_view bytes, size_t offset) {
    Number number;
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

// Walks from chunk to chunk and returns the contents of the first with this id, or nothing. A size
// reaching past the end of the file is cut short by `substr`.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
    for (size_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= wav.size();) {
        const size_t size = NumberAt<uint32_t>(wav, at + id.size());
        if (wav.substr(at, id.size()) == id) return wav.substr(at + kChunkHeaderBytes, size);
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderBytes + size + size % 2;
    }
    return {};
}

/// Null when there is no such file. Each is read once.
AudioClipPtr FindClip(std::string_view folder, const std::string& name) {
    static std::map<std::string, AudioClipPtr> loaded;
    const std::string stem = fmt::format("{}/{}", folder, name);
    if (const auto known = loaded.find(stem); known != loaded.end()) return known->second;
    for (const char* extension : {".wav", ".ogg"}) {
        if (auto bytes = ReadFile(AssetPath(stem + extension))) {
            return loaded[stem] = std::make_shared<AudioClip>(name, std::move(*bytes));
        }
    }
    // Stores a null for the missing name, so the disk is not searched for it again.
    return loaded[stem];
}

std::vector<AudioClipPtr> LoadNumbered(std::string_view folder, std::string_view name) {
    // A file with the plain name wins over numbered ones. Numbering starts at 1 and ends at the
    // first gap, so with _1, _2 and _4 only two are found.
    if (AudioClipPtr single = FindClip(folder, std::string(name))) return {single};
    std::vector<AudioClipPtr> clips;
    while (AudioClipPtr clip = FindClip(folder, fmt::format("{}_{}", name, clips.size() + 1))) clips.push_back(clip);
    if (clips.empty()) throw std::runtime_error(fmt::format("{}/{} is missing", folder, name));
    return clips;
}

}  // namespace

// `channels` must not be zero. The count is per channel: 1000 stereo values make 500 samples.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name(std::move(name)),
      sampleRate(sampleRate),
      channels(channels),
      sampleCount(static_cast<int>(samples.size()) / channels),
      samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::string fileBytes) : name(std::move(name)) {
    if (fileBytes.starts_with("RIFF")) {
        ReadWav(fileBytes);
    } else {
        packed = std::move(fileBytes);
        ReadOggHeader();
    }
    if (sampleRate <= 0 || sampleCount <= 0 || channels < 1 || channels > 2) {
        // The parameter `name` has been moved from, so the member is used.
        throw std::runtime_error(this->name + " is not a mono or stereo 16-bit WAV or Ogg Vorbis file");
    }
}

void AudioClip::ReadWav(std::string_view bytes) {
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    if (format.size() < kFormatBytes || data.empty()) return;
    const int bitsPerSample = NumberAt<uint16_t>(format, 14);
    channels = NumberAt<uint16_t>(format, 2);
    sampleRate = NumberAt<int32_t>(format, 4);
    // Returning here leaves `sampleCount` at 0, which makes the constructor throw.
    if (bitsPerSample != 16 || channels == 0) return;
    // The division drops an odd last byte, and the copy below uses the rounded size.
    samples.resize(data.size() / sizeof(int16_t));
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(int16_t));
    sampleCount = static_cast<int>(samples.size()) / channels;
}

// `packed` must be filled first, as the reader decodes from this clip. Without a decoder the
// fields stay 0 and the constructor throws.
void AudioClip::ReadOggHeader() {
    const ClipReader reader(*this);
    if (!reader.decoder) return;
    const stb_vorbis_info info = stb_vorbis_get_info(reader.decoder.get());
    sampleRate = static_cast<int>(info.sample_rate);
    channels = info.channels;
    sampleCount = static_cast<int>(stb_vorbis_stream_length_in_samples(reader.decoder.get()));
}

void AudioClip::GetData(std::span<float> out, int firstSample) const {
    ClipReader reader(*this);
    for (size_t i = 0; i < out.size(); ++i) {
        // In a stereo clip, `out[5]` is the right channel of the sample two after `firstSample`.
        const ClipReader::Frame frame = reader.At((firstSample + i / channels) % sampleCount);
        out[i] = i % channels == 0 ? frame.left : frame.right;
    }
}

AudioClipPtr LoadSound(std::string_view name) {
    return LoadSoundTakes(name).front();
}

std::vector<AudioClipPtr> LoadSoundTakes(std::string_view name) {
    return LoadNumbered("sounds", name);
}

std::vector<AudioClipPtr> LoadTune(std::string_view name) {
    return LoadNumbered("music", name);
}

}  // namespace mirelo
