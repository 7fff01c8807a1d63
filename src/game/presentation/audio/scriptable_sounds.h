#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace mirelo {

/// A sound bank: named lists of clips, and single clips by name. Everything that plays a list shares its shuffle.
class ScriptableSounds {
public:
    struct SoundClip {
        std::string name;
        AudioClipPtr clip;
        float volume = 1;
    };

    struct SoundClipList {
        std::string name;
        float listVolume = 1;
        std::vector<SoundClip> soundClips;
        std::vector<int> randoList = {};
        int randoIndex = 0;
    };

    float profileVolume = 1;
    std::vector<SoundClipList> soundLists;
    std::vector<SoundClip> oneOffs;

    /// Null when there is none.
    const SoundClip* GetClip(std::string_view clipName);
    /// -1 when there is none.
    int GetList(std::string_view listName);
    /// 0 to `length` - 1 in a random order.
    std::vector<int> GetRandomList(int length);
    std::vector<int> GetRando(int listIndex);
    /// The next clip of a list's shuffle, with the list's and the bank's volume in its own. No clip when the list is
    /// missing or empty.
    SoundClip NextInList(int listIndex);

private:
    void Prepare();

    std::map<std::string, SoundClip, std::less<>> clipDict;
    bool initialized = false;
};

}  // namespace mirelo
