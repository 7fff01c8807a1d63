/*
 * Measures, levels, fades and encodes interleaved samples. Level scales a wave by its loudest
 * stretch within a peak limit, and FadeEnds brings its ends to zero. EncodeWav writes a header and
 * 16-bit samples directly, while EncodeOgg feeds blocks to an OggWriter, which gathers the
 * finished pages in a string until Finish hands it over.
 */
#include "wave.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace mirelo::bake {
namespace {

constexpr float kPeakCeiling = 0.8f;
constexpr float kVorbisQuality = 0.3f;
constexpr size_t kVorbisBlockFrames = 4096;

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    // Lowest byte first: 0x1234 in 2 bytes gives 34 12. A negative sample arrives wrapped round,
    // and its low bytes are its two's complement form.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

class OggWriter {
public:
    explicit OggWriter(int channels) : channels(channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kBakeSampleRate, kVorbisQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // A fixed stream number, so that the same wave does not get a new one on each bake.
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    ~OggWriter() {
        // Taken down in the reverse order of setup, as the block and the encoder state refer to
        // what was set up before them.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_info_clear(&info);
    }
    // The library's structs point at one another, so a copy would still point into the old object.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    void Write(const float* samples, int frames) {
        float** planes = vorbis_analysis_buffer(&dsp, frames);
        // Splits interleaved samples by channel: in stereo, sample 5 goes to plane 1 at position
        // 2.
        for (int i = 0; i < frames * channels; ++i) planes[i % channels][i / channels] = samples[i];
        Encode(frames);
    }

    std::string Finish() {
        // Writing 0 frames tells the encoder that the stream ends, so Write must not follow.
        Encode(0);
        FlushPages();
        return std::move(bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis wants the audio to begin on a fresh page, so the headers are flushed out first.
        FlushPages();
    }

    void Encode(int frames) {
        vorbis_analysis_wrote(&dsp, frames);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp, &packet);) ogg_stream_packetin(&stream, &packet);
        }
        // Takes full pages only; a partly filled one waits for more packets or for FlushPages.
        for (ogg_page page; ogg_stream_pageout(&stream, &page);) Append(page);
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page);) Append(page);
    }

    void Append(const ogg_page& page) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }

    int channels;
    vorbis_info info;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kBakeSampleRate));
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Loudness(float windowSeconds) const {
    // Counts samples of all channels, to match the index below.
    const size_t window = FramesIn(windowSeconds) * channels;
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    // Divides by the whole window even when the sound is shorter, so a brief sound measures
    // quieter: 0.05 s at 0.2 in a 0.1 s window gives about 0.14.
    return static_cast<float>(std::sqrt(loudest / window));
}

void Wave::Level(float decibels, float windowSeconds) {
    const float peak = Peak();
    if (!(peak > 0) || !std::isfinite(peak)) throw std::runtime_error("the sound is silent or out of range");
    // At -20 dB the target is 0.1. With loudness 0.05 that asks for a gain of 2, but a peak of 0.5
    // allows only 0.8 / 0.5 = 1.6, and the smaller wins.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / Loudness(windowSeconds), kPeakCeiling / peak);
    for (float& sample : samples) sample *= gain;
}

void Wave::FadeEnds(float inSeconds, float outSeconds) {
    const float inFrames = FramesIn(inSeconds);
    const float outFrames = FramesIn(outSeconds);
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / channels;
        // The first and last frames become 0. Both times must come to at least one frame, since
        // they are divisors. When the fades overlap, the lower gain counts.
        samples[i] *= std::min({1.0f, frame / inFrames, (Frames() - 1 - frame) / outFrames});
    }
}

std::string EncodeWav(const Wave& wave) {
    constexpr int kSampleBytes = 2;
    // What follows the RIFF size field before the samples: 4 for WAVE, 24 for the format chunk and
    // 8 for the data chunk's name and size.
    constexpr int kHeaderBytes = 36;
    const size_t dataBytes = wave.samples.size() * kSampleBytes;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);   // integer PCM
    AppendLittleEndian(bytes, wave.channels, 2);
    AppendLittleEndian(bytes, kBakeSampleRate, 4);
    AppendLittleEndian(bytes, kBakeSampleRate * wave.channels * kSampleBytes, 4);
    AppendLittleEndian(bytes, wave.channels * kSampleBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (float sample : wave.samples) {
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
    }
    return bytes;
}

std::string EncodeOgg(const Wave& wave) {
    OggWriter writer(wave.channels);
    for (size_t frame = 0; frame < wave.Frames(); frame += kVorbisBlockFrames) {
        // 10000 frames go in as 4096, 4096 and 1808. The loop's test keeps out a block of 0
        // frames, which would end the stream early.
        writer.Write(&wave.samples[frame * wave.channels], std::min(kVorbisBlockFrames, wave.Frames() - frame));
    }
    return writer.Finish();
}

}  // namespace mirelo::bake
