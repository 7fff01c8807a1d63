#pragma once

#include <string>
#include <vector>

#include "engine/save/saved_game_data.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Keeps each slot as one line of JSON in the data folder, beside an index of the slots in use.
class DiskSavedGameDataStorer : public Component, public SavedGameDataStorer {
public:
    /// The menus ask for slots on their first frame.
    static constexpr int kPriority = -2000;

    bool HasDataInSlot(int slot) const override;
    bool StoreSavedGameData(int slot, const SavedGameData& data) override;
    std::optional<SavedGameData> RetrieveSavedGameData(int slot) override;
    bool DeleteSavedGameData(int slot) override;
    std::optional<std::filesystem::file_time_type> WrittenAt(int slot) const override;

    std::string GetSaveGameFilename(int slot) const;
    std::string GetSavedGameInfoFilename() const;
    /// Rebuilds the slot table and the index from the slot files present.
    void CorruptFileCheck();
    /// The index is never read back: the files themselves are the truth.
    void LoadSavedGameInfoFromFile() { CorruptFileCheck(); }

    void OnCreate() override;
    void OnFirstFrame() override { CorruptFileCheck(); }
    void OnFrame() override;

    /// Logs everything stored and read, in builds with assertions.
    bool m_debug = false;

private:
    struct SavedGameInfo {
        std::string sceneName;
    };

    bool Debugging() const;
    void UpdateSavedGameInfoToFile(int slot, const std::string& sceneName);
    void WriteIndex() const;

    std::vector<SavedGameInfo> m_savedGameInfo;
};

}  // namespace mirelo
