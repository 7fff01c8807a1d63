/*
 * Stores and finds saver records by key in a plain list, searched from the front, and names the
 * fields for RecordFields.
 */
#include "engine/save/saved_game_data.h"

#include <algorithm>

#include "engine/save/record.h"

namespace mirelo {

void SavedGameData::Record::Describe(RecordFields& field) {
    field("key", key);
    field("sceneIndex", sceneIndex);
    field("data", data);
}

void SavedGameData::Describe(RecordFields& field) {
    field("m_sceneName", m_sceneName);
    field("m_list", m_list);
}

std::optional<std::string> SavedGameData::GetData(std::string_view key) const {
    const auto found = std::ranges::find(m_list, key, &Record::key);
    if (found == m_list.end()) return std::nullopt;
    return found->data;
}

// A known key is overwritten in place and a new one goes to the end: after a and b, setting a
// keeps it first, and c comes third.
void SavedGameData::SetData(const std::string& key, int sceneIndex, std::string data) {
    const auto found = std::ranges::find(m_list, key, &Record::key);
    (found != m_list.end() ? *found : m_list.emplace_back()) = {key, sceneIndex, std::move(data)};
}

}  // namespace mirelo
