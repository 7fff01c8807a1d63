#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace mirelo {

/// The machine's speakers, fed by a mixer. Having none is not an error.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// For `Audio::mixer`; null when no device could be opened.
    Mixer* Output() { return device ? &mixer : nullptr; }

private:
    Mixer mixer;
    bool started = false;
    uint32_t device = 0;
};

}  // namespace mirelo
