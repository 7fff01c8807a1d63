/*
 * Finds clips by name and deals out the clips of a list in shuffled rounds. Prepare does its work
 * once, on the first request that reaches it, to fill in unset volumes and build the name table;
 * NextInList gets to it through a list's first shuffle.
 */
#include "game/presentation/audio/scriptable_sounds.h"

#include <algorithm>
#include <numeric>

#include "engine/core/index.h"
#include "engine/math/random.h"

namespace mirelo {
namespace {

void TreatUnsetAsFull(float& volume) {
    // Zero stands for unset, so a clip cannot be silenced by giving it a volume of 0.
    if (volume == 0) volume = 1;
}

}  // namespace

const ScriptableSounds::SoundClip* ScriptableSounds::GetClip(std::string_view clipName) {
    Prepare();
    const auto found = clipDict.find(clipName);
    // Points at the table's own copy, which later changes to the lists do not reach.
    return found == clipDict.end() ? nullptr : &found->second;
}

int ScriptableSounds::GetList(std::string_view listName) {
    Prepare();
    const auto found = std::ranges::find(soundLists, listName, &SoundClipList::name);
    return found == soundLists.end() ? -1 : static_cast<int>(found - soundLists.begin());
}

std::vector<int> ScriptableSounds::GetRandomList(int length) {
    Prepare();
    std::vector<int> order(std::max(length, 0));
    std::iota(order.begin(), order.end(), 0);
    Rng().Shuffle(order);
    return order;
}

std::vector<int> ScriptableSounds::GetRando(int listIndex) {
    return GetRandomList(static_cast<int>(soundLists.at(listIndex).soundClips.size()));
}

ScriptableSounds::SoundClip ScriptableSounds::NextInList(int listIndex) {
    if (!HasIndex(soundLists, listIndex) || soundLists[listIndex].soundClips.empty()) return {};
    SoundClipList& list = soundLists[listIndex];
    // Three clips dealt as 2, 0, 1 bring the index to 3, which calls for a new shuffle; so does a
    // changed number of clips.
    if (list.randoIndex >= std::ssize(list.randoList) || list.randoList.size() != list.soundClips.size()) {
        list.randoList = GetRando(listIndex);
        list.randoIndex = 0;
    }
    // A copy, so that the volume factors do not pile up in the bank from draw to draw.
    SoundClip next = list.soundClips[list.randoList[list.randoIndex++]];
    next.volume *= profileVolume * list.listVolume;
    return next;
}

void ScriptableSounds::Prepare() {
    if (initialized) return;
    initialized = true;
    for (SoundClipList& list : soundLists) {
        for (SoundClip& entry : list.soundClips) {
            TreatUnsetAsFull(entry.volume);
            TreatUnsetAsFull(list.listVolume);
            if (!entry.clip) continue;
            entry.name = entry.clip->Name();
            // emplace keeps the first entry under a name, so clips in lists win over one-offs of
            // the same name.
            clipDict.emplace(entry.name, entry);
        }
    }
    for (SoundClip& entry : oneOffs) {
        TreatUnsetAsFull(entry.volume);
        if (entry.name.empty() && entry.clip) entry.name = entry.clip->Name();
        if (!entry.name.empty()) clipDict.emplace(entry.name, entry);
    }
}

}  // namespace mirelo
