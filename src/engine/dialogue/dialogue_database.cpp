/*
 * Gathers the written story from the data files and then the .talk files of one folder into a
 * single database. Each file is merged into the lists read so far, and the lookups by name serve
 * both the later users and the merging itself, which uses them to find names given twice.
 */
#include "engine/dialogue/dialogue_database.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"
#include "engine/script/data.h"

namespace mirelo {
namespace {

constexpr std::string_view kFolder = "dialogue";

// Searches from the front by the given member. The pointer leads into the list, so it holds only
// until the list grows.
template <class T>
const T* FindBy(const std::vector<T>& list, std::string T::*key, std::string_view name) {
    const auto found = std::ranges::find(list, name, key);
    return found == list.end() ? nullptr : &*found;
}

ScriptFields ReadFields(const Data& table) {
    ScriptFields fields;
    for (const auto& [name, value] : table.Fields()) fields[name] = value.Value();
    return fields;
}

Actor ReadActor(const Data& row) {
    Actor actor{row["Name"].Text(), row["portrait"].Text(""), ReadFields(row)};
    // The picture has a member of its own; "Name" stays among the fields, where scripts can read
    // it too.
    actor.fields.erase("portrait");
    return actor;
}

Quest ReadQuest(const Data& row) {
    return {row["title"].Text(), row["description"].Text(""), row["entries"].Texts(), ReadFields(row["fields"])};
}

}  // namespace

DialogueDatabase DialogueDatabase::Load() {
    DialogueDatabase database;
    for (const Data& file : Data::LoadFolder(kFolder)) database.Merge(file);
    for (const std::string& path : ListAssets(kFolder, ".talk")) {
        database.MergeConversations(ReadFile(AssetPath(path)).value_or(""), path);
    }
    return database;
}

void DialogueDatabase::Merge(const Data& file) {
    for (const Data& row : file["actors"].Items()) {
        if (FindActor(row["Name"].Text())) row.Fail("there is another actor of this name");
        actors.push_back(ReadActor(row));
    }
    for (const Data& row : file["quests"].Items()) {
        if (FindQuest(row["title"].Text())) row.Fail("there is another quest of this title");
        quests.push_back(ReadQuest(row));
    }
    for (std::string& name : file["locations"].Texts()) locations.push_back(std::move(name));
    if (const Data source = file["functions"]) functions[source.Where()] = source.Text();
    // A map's merge keeps what is already there, so for a variable given in two files the one
    // merged first wins.
    variables.merge(ReadFields(file["variables"]));
}

void DialogueDatabase::MergeConversations(std::string_view source, std::string_view file) {
    for (Conversation& conversation : ParseConversations(source, file)) {
        // Each conversation is added before the next is checked, so a title used twice within one
        // file is found as well.
        if (FindConversation(conversation.title)) {
            throw ScriptError(fmt::format("{}: there is another conversation \"{}\"", file, conversation.title));
        }
        conversations.push_back(std::move(conversation));
    }
}

const Actor* DialogueDatabase::FindActor(std::string_view name) const {
    return FindBy(actors, &Actor::name, name);
}

const Quest* DialogueDatabase::FindQuest(std::string_view title) const {
    return FindBy(quests, &Quest::title, title);
}

const Conversation* DialogueDatabase::FindConversation(std::string_view title) const {
    return FindBy(conversations, &Conversation::title, title);
}

}  // namespace mirelo
