/*
 * Keeps each saved game in a file of its own and answers questions about slots from a table in
 * memory that holds one scene name per slot. Storing and deleting touch the slot's file first;
 * only when that succeeds do they change the table and write the index out again from it. The
 * table starts empty and is built on the first frame from the slot files that exist. Reading a
 * slot goes straight to its file and does not consult the table.
 */
#include "game/shell/records/disk_saved_game_data_storer.h"

#include "engine/core/build.h"
#include "engine/core/files.h"
#include "engine/core/index.h"
#include "engine/core/log.h"
#include "engine/save/preferences.h"
#include "engine/save/record.h"
#include "engine/save/save_system.h"
#include "game/shell/save_slots.h"
#include "game/shell/scene_names.h"

namespace mirelo {
namespace {

// The index holds one line for each slot, so a line break inside a name would push every later
// slot down a line. "a", a break and "b" come out as "a<cr>b".
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const char& letter : text) line += letter == '\n' ? "<cr>" : std::string_view(&letter, 1);
    return line;
}

// Text that can't be read as a record and a record without entries both end as an empty result, so
// callers need not catch RecordError.
std::optional<SavedGameData> Parse(const std::string& text) {
    try {
        auto data = Deserialize<SavedGameData>(text);
        // Every save has records, so this is some other JSON.
        if (!data.m_list.empty()) return data;
    } catch (const RecordError&) {
    }
    return std::nullopt;
}

}  // namespace

void DiskSavedGameDataStorer::OnCreate() {
    Use<SaveSystem>().SetStorer(*this);
}

void DiskSavedGameDataStorer::OnFrame() {
    if (Debugging()) LogInfo("Save System: DiskSavedGameDataStorer : {}", m_savedGameInfo.size());
}

bool DiskSavedGameDataStorer::Debugging() const {
    return kDevelopmentBuild && m_debug;
}

std::string DiskSavedGameDataStorer::GetSaveGameFilename(int slot) const {
    return DataPath(fmt::format("save_{}.dat", slot));
}

std::string DiskSavedGameDataStorer::GetSavedGameInfoFilename() const {
    return DataPath("saveinfo.dat");
}

bool DiskSavedGameDataStorer::HasDataInSlot(int slot) const {
    // A slot beyond the table counts as free, just like one whose name is empty.
    return HasIndex(m_savedGameInfo, slot) && !m_savedGameInfo[slot].sceneName.empty();
}

bool DiskSavedGameDataStorer::StoreSavedGameData(int slot, const SavedGameData& data) {
    const std::string path = GetSaveGameFilename(slot);
    const std::string text = Serialize(data);
    if (Debugging()) LogInfo("Save System: DiskSavedGameDataStorer - Saving {}: {}", path, text);
    // A negative slot is turned away before anything is written, which also keeps it from being
    // used as an index into the table below.
    if (slot < 0 || !WriteFileAtomically(path, text + "\n")) {
        LogError("Save System: Can't create file: {}", path);
        return false;
    }
    UpdateSavedGameInfoToFile(slot, data.m_sceneName);
    return true;
}

std::optional<SavedGameData> DiskSavedGameDataStorer::RetrieveSavedGameData(int slot) {
    const std::string path = GetSaveGameFilename(slot);
    const auto text = ReadFile(path);
    if (!text) {
        LogInfo("Save System: Error reading file: {}", path);
        return std::nullopt;
    }
    if (Debugging()) LogInfo("Save System: DiskSavedGameDataStorer - Loading {}: {}", path, *text);
    return Parse(*text);
}

bool DiskSavedGameDataStorer::DeleteSavedGameData(int slot) {
    const std::string path = GetSaveGameFilename(slot);
    if (slot < 0 || !DeleteFile(path)) {
        LogError("Save System: Can't delete file: {}", path);
        return false;
    }
    // The empty name marks the slot as free. Its entry stays in the table, so the slots after it
    // keep their numbers.
    UpdateSavedGameInfoToFile(slot, "");
    return true;
}

std::optional<std::filesystem::file_time_type> DiskSavedGameDataStorer::WrittenAt(int slot) const {
    return HasDataInSlot(slot) ? LastWritten(GetSaveGameFilename(slot)) : std::nullopt;
}

void DiskSavedGameDataStorer::CorruptFileCheck() {
    m_savedGameInfo.clear();
    // The settings slot is included, and entries are added in slot order, so an entry's place is
    // its slot number. Only the presence of a file is checked: a slot found here carries the world
    // scene's name until it is next stored.
    for (int slot = 0; slot <= kSettingsSlot; ++slot)
        m_savedGameInfo.push_back({FileExists(GetSaveGameFilename(slot)) ? kWorldScene : ""});
    WriteIndex();
}

void DiskSavedGameDataStorer::UpdateSavedGameInfoToFile(int slot, const std::string& sceneName) {
    // With 3 entries, storing slot 5 grows the table to 6, and slots 3 and 4 get empty names,
    // which read as free. Callers have already ruled out negative slots.
    if (slot >= std::ssize(m_savedGameInfo)) m_savedGameInfo.resize(slot + 1);
    m_savedGameInfo[slot].sceneName = sceneName;
    WriteIndex();
}

void DiskSavedGameDataStorer::WriteIndex() const {
    const std::string path = GetSavedGameInfoFilename();
    if (Debugging()) LogInfo("Save System: DiskSavedGameDataStorer updating {}", path);
    std::string text;
    for (const SavedGameInfo& info : m_savedGameInfo) text += OnOneLine(info.sceneName) + "\n";
    // A failure here is only logged: the slot's own file is already written or deleted, and the
    // table is rebuilt from those files.
    if (!WriteFileAtomically(path, text))
        LogError("Save System: DiskSavedGameDataStorer - Can't create file: {}", path);
}

}  // namespace mirelo
