#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace mirelo {

class AudioClip;

/// Reads a clip's samples, unpacking a little at a time. Quickest when read in order. Must not outlive the clip.
class ClipReader {
public:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    explicit ClipReader(const AudioClip& clip);

    /// Silence outside the clip. A mono clip has the same on both sides.
    Frame At(int64_t index);

private:
    friend class AudioClip;
    void Unpack(int64_t first);

    const AudioClip* clip;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    std::vector<int16_t> window;
    int64_t windowFirst = 0;
    int64_t windowEnd = 0;
};

}  // namespace mirelo
