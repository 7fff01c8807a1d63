/*
 * Turns a clip's 16-bit samples into float frames, one index at a time. For a clip with packed
 * Vorbis data, `At` checks whether the decoded window covers the index and has `Unpack` refill it
 * from there if not. Without a decoder, it reads the clip's own sample array.
 */
#include "engine/audio/clip_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace mirelo {
namespace {

constexpr int kWindowFrames = 2048;
constexpr float kFullScale = 32768;

stb_vorbis* OpenDecoder(const std::string& packed) {
    if (packed.empty()) return nullptr;
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(packed.data()),
                                  static_cast<int>(packed.size()), nullptr, nullptr);
}

}  // namespace

ClipReader::ClipReader(const AudioClip& clip) : clip(&clip), decoder(OpenDecoder(clip.packed), stb_vorbis_close) {
    if (decoder) window.resize(kWindowFrames * clip.channels);
}

ClipReader::Frame ClipReader::At(int64_t index) {
    if (index < 0 || index >= clip->sampleCount) return {};
    if (decoder && (index < windowFirst || index >= windowEnd)) Unpack(index);
    // With no decoder `windowFirst` stays 0, so the offset counts from the clip's first sample.
    const int16_t* frame = (decoder ? window : clip->samples).data() + (index - windowFirst) * clip->channels;
    return {frame[0] / kFullScale, frame[clip->channels - 1] / kFullScale};
}

void ClipReader::Unpack(int64_t first) {
    // Decoding goes on without a seek when the new window follows the old one, as frame 2048 does
    // after 0 to 2047.
    if (first != windowEnd) stb_vorbis_seek(decoder.get(), static_cast<unsigned>(first));
    const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), clip->channels, window.data(),
                                                                static_cast<int>(window.size()));
    // A short read at the clip's end would otherwise leave the previous window's sound behind it.
    std::fill(window.begin() + frames * clip->channels, window.end(), 0);
    windowFirst = first;
    windowEnd = first + kWindowFrames;
}

}  // namespace mirelo
