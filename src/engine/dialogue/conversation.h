#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

/// One command of a line's sequence, such as Face(Happy, speaker).
struct SequenceStep {
    std::string command;
    std::vector<std::string> parameters;
};

/// A node of a conversation: a spoken line, a response for the player to pick, or a silent step.
struct DialogueEntry {
    int line = 0;  // in the conversation's file
    /// The actor who says `text`; empty for responses and silent steps.
    std::string speaker;
    std::string text;
    bool isResponse = false;
    /// Lua: the entry is offered or entered only when this holds.
    std::string condition;
    /// Lua, run on entering.
    std::string script;
    std::vector<SequenceStep> sequence;
    /// The title of a conversation that takes over here.
    std::string jump;
    /// Where it may go on. Valid responses are offered; without any the first valid link is taken.
    std::vector<int> links;
    /// Take any valid link instead of the first.
    bool pickAtRandom = false;
};

struct Conversation {
    std::string title;
    std::string file;
    std::vector<DialogueEntry> entries;
    int start = 0;
};

/// "file:line (title)", for messages.
std::string PlaceOf(const Conversation& conversation, const DialogueEntry& entry);

/// Compiles a .talk file; assets/dialogue/README.md describes the format. Throws a ScriptError with file and line.
std::vector<Conversation> ParseConversations(std::string_view source, std::string_view file);

}  // namespace mirelo
