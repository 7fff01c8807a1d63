#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

class RecordFields;

/// A saved game: one record for each saver key, in the order the keys first came.
struct SavedGameData {
    static constexpr int kEveryScene = -1;

    struct Record {
        std::string key;
        int sceneIndex = kEveryScene;
        std::string data;

        void Describe(RecordFields& field);
    };

    std::optional<std::string> GetData(std::string_view key) const;
    void SetData(const std::string& key, int sceneIndex, std::string data);
    void Describe(RecordFields& field);

    std::string m_sceneName;
    std::vector<Record> m_list;
};

/// Where saved games are kept. The save system reaches it as a component on an object that survives scene changes.
class SavedGameDataStorer {
public:
    virtual ~SavedGameDataStorer() = default;

    virtual bool HasDataInSlot(int slot) const = 0;
    /// False when it failed; the slot then holds what it held before.
    [[nodiscard]] virtual bool StoreSavedGameData(int slot, const SavedGameData& data) = 0;
    /// Nothing when the slot cannot be read.
    virtual std::optional<SavedGameData> RetrieveSavedGameData(int slot) = 0;
    [[nodiscard]] virtual bool DeleteSavedGameData(int slot) = 0;
    /// When the slot was last written, to tell which of two saves is newer when one of them cannot be read.
    virtual std::optional<std::filesystem::file_time_type> WrittenAt(int) const { return std::nullopt; }
};

}  // namespace mirelo
