#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace mirelo {

/// A clip whose every sample has this level, so that a mix shows exactly what is playing and how loudly.
inline AudioClipPtr SteadyClip(std::string name, double seconds, float level = 0.25f) {
    std::vector<int16_t> samples(seconds * Mixer::kSampleRate, static_cast<int16_t>(level * 32768));
    return std::make_shared<AudioClip>(std::move(name), Mixer::kSampleRate, 1, std::move(samples));
}

}  // namespace mirelo
