/*
 * Reads a sound bank from the data folder the first time its name is asked for and keeps it in a
 * service, so that later requests get the same object. Callers hold a reference to that one bank,
 * and the interface sound takes its next clip from it.
 */
#include "game/presentation/audio/sound_banks.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/script/data.h"

namespace mirelo {
namespace {

struct LoadedBanks : Service {
    std::map<std::string, ScriptableSounds, std::less<>> byName;
};

/// A row is both a list of the sound's takes and, under the same name, a single clip.
void AddRow(ScriptableSounds& bank, const Data& row) {
    ScriptableSounds::SoundClipList list{row[0].Text(), row["volume"].Float(1), {}};
    try {
        for (const AudioClipPtr& take : LoadSoundTakes(row[1].Text())) list.soundClips.push_back({take->Name(), take});
    } catch (const std::runtime_error& error) {
        row.Fail(error.what());
    }
    // This must come before the push below, which moves the list away.
    bank.oneOffs.push_back({list.name, list.soundClips.front().clip, list.listVolume});
    bank.soundLists.push_back(std::move(list));
}

ScriptableSounds ReadBank(std::string_view name) {
    for (const Data& file : Data::LoadFolder("banks")) {
        // The first file with an entry of this name supplies the whole bank; later files are not
        // merged in.
        if (!file[name]) continue;
        ScriptableSounds bank;
        bank.profileVolume = file[name]["volume"].Float(1);
        for (const Data& row : file[name].Items()) AddRow(bank, row);
        return bank;
    }
    throw std::runtime_error("there is no sound bank " + std::string(name));
}

}  // namespace

ScriptableSounds& SoundBank(std::string_view name) {
    auto& banks = Use<LoadedBanks>().byName;
    const auto known = banks.find(name);
    // A read that throws stores nothing, so the next call tries again. Map entries stay in place
    // as others are added, which keeps earlier references valid.
    return (known != banks.end() ? known : banks.emplace(name, ReadBank(name)).first)->second;
}

void PlayInterfaceSound(std::string_view listName) {
    ScriptableSounds& bank = SoundBank("Interface");
    const ScriptableSounds::SoundClip next = bank.NextInList(bank.GetList(listName));
    if (!next.clip) LogError("there is no interface sound \"{}\"", listName);
    Use<Audio>().PlayOneShot(next.clip, next.volume);
}

}  // namespace mirelo
