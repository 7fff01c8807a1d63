#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"

namespace mirelo {

/// Hears the game as its speakers would, with music, ambience, footsteps and the other effects apart, so that a
/// script can weigh the mix. It must outlive the game's `Audio`. Unpacking and mixing every clip four times over is
/// a good share of a frame, so until it is asked to listen it only keeps count of where each clip has got to.
class SoundMeter {
public:
    struct Level {
        float decibels;     ///< RMS of full scale over the time heard; `Audio::kSilentDecibels` for silence
        float longestHush;  ///< seconds; the longest stretch below `kHushDecibels`
    };
    /// Quieter than this, a stem is as good as silent to a player over the rest of the room.
    static constexpr float kHushDecibels = -50;
    static constexpr std::array<std::string_view, 4> kStems{"music", "ambience", "footsteps", "effects"};

    explicit SoundMeter(bool listening);
    ~SoundMeter();

    /// Takes in one frame's samples, or while not listening moves on by them.
    void Hear();
    void Listen() { listening = true; }
    bool Listening() const { return listening; }
    /// Forgets what was heard.
    void Restart();
    Level LevelOf(std::string_view stem) const;

private:
    struct Stem;
    std::vector<std::unique_ptr<Stem>> stems;
    bool listening;
};

}  // namespace mirelo
