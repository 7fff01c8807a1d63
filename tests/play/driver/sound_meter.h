#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"

namespace mirelo {

/// Hears the game as its speakers would, with music, ambience, footsteps and the other effects apart, so that a
/// script can weigh the mix. It must outlive the game's `Audio`.
class SoundMeter {
public:
    struct Level {
        float decibels;     ///< RMS of full scale over the time heard; `Audio::kSilentDecibels` for silence
        float longestHush;  ///< seconds; the longest stretch below `kHushDecibels`
    };
    /// Quieter than this, a stem is as good as silent to a player over the rest of the room.
    static constexpr float kHushDecibels = -50;
    static constexpr std::array<std::string_view, 4> kStems{"music", "ambience", "footsteps", "effects"};

    SoundMeter();
    ~SoundMeter();

    /// Takes in one frame's samples.
    void Hear();
    /// Forgets what was heard.
    void Restart();
    Level LevelOf(std::string_view stem) const;

private:
    struct Stem;
    std::vector<std::unique_ptr<Stem>> stems;
};

}  // namespace mirelo
