#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace mirelo {

class RandomAudio;

/// Switches the music to its next station each time the usable object beside it is used.
class RadioSpeaker : public Component {
public:
    /// All stations have equally many clips.
    struct Song {
        std::vector<AudioClipPtr> clips;
        std::vector<AudioClipPtr> nightClips;
    };

    void CycleSong();

    Ref<RandomAudio> randomAudio;
    std::vector<Song> songs;
    int current = 0;
};

}  // namespace mirelo
