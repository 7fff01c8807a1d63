#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/conversation.h"
#include "engine/script/script_value.h"

namespace mirelo {

class Data;

using ScriptFields = std::map<std::string, ScriptValue, std::less<>>;

/// The actor that stands for the player.
inline constexpr std::string_view kPlayerActor = "Player";

struct Actor {
    std::string name;
    /// The name of a picture; may be empty.
    std::string portrait;
    /// "Name", "Pronouns", "Description" and whatever else the data gives, as a new game starts with them.
    ScriptFields fields;
};

struct Quest {
    std::string title;
    std::string description;
    /// The text of entry n is at n - 1.
    std::vector<std::string> entries;
    /// Further texts, such as "Entry 2 Success".
    ScriptFields fields;
};

/// What is written about the story; DialogueStore has what has happened. Lists keep the order of their files.
struct DialogueDatabase {
    std::vector<Actor> actors;
    std::vector<std::string> locations;
    std::vector<Quest> quests;
    std::vector<Conversation> conversations;
    /// The variables that a new game starts with.
    ScriptFields variables;
    /// Lua that defines functions for conversations to share, by where it is written.
    std::map<std::string, std::string> functions;

    /// Every .lua and .talk file of assets/dialogue/, merged. Throws a ScriptError for a faulty one.
    static DialogueDatabase Load();

    /// Adds the `actors`, `locations`, `quests`, `variables` and `functions` of a data file.
    void Merge(const Data& file);
    void MergeConversations(std::string_view source, std::string_view file);

    const Actor* FindActor(std::string_view name) const;
    const Quest* FindQuest(std::string_view title) const;
    const Conversation* FindConversation(std::string_view title) const;
};

}  // namespace mirelo
