#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/script/lua_state.h"

namespace mirelo {

class DialogueStore;

/// Leads the dialogue system's own log lines.
inline constexpr std::string_view kDialogueLogTag = "Dialogue";

/// A text in runs, so that what a script puts into it (a player's name, say) is never read as markup.
struct FormattedText {
    struct Run {
        std::string text;
        bool emphasis = false;
    };
    std::vector<Run> runs;

    std::string Plain() const;
};

/// The Lua side of the story: conditions and scripts that see the store, and the functions that the game registers.
/// A script that fails is logged with `place` and changes nothing further.
class DialogueScripts {
public:
    explicit DialogueScripts(DialogueStore& store);

    void RegisterFunction(const std::string& name, ScriptFunction function) { lua.Register(name, std::move(function)); }
    void UnregisterFunction(const std::string& name) { lua.Unregister(name); }
    bool HasFunction(const std::string& name) const { return lua.HasGlobal(name); }
    /// "GetStatus", "SetStatus", "GetRelationship", "SetRelationship", "IncRelationship" and "DecRelationship".
    void RegisterRelationshipFunctions();

    ScriptValue Run(std::string_view script, std::string_view place);
    /// An empty or faulty condition is false.
    bool IsTrue(std::string_view condition, std::string_view place);
    /// Translates a written text, then works out its {expressions} and *emphasis*.
    FormattedText Format(std::string_view text, std::string_view place);

private:
    void RegisterVariables();
    void RegisterQuestFunctions();

    DialogueStore& store;
    LuaState lua;
};

}  // namespace mirelo
