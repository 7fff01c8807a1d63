/*
 * Connects Lua to the dialogue store: C++ functions are registered under global names, and a short
 * Lua prelude lays tables and helpers over them. Conditions, scripts and the expressions inside
 * texts all pass through Run, which turns a failure into a log line, so one bad script does not
 * stop the talk. What scripts change goes to the store, so it is saved with the rest of the story.
 */
#include "engine/dialogue/dialogue_scripts.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_store.h"
#include "engine/dialogue/localization.h"

namespace mirelo {
namespace {

// Longer than other news: it comes with the money and anything the quest unlocks, and is the moment she earned.
constexpr float kQuestCompleteSeconds = 4.5f;

// The store lives in C++; these tables are Lua's view of it.
constexpr std::string_view kPrelude = R"(
local function View(get, set)
    return setmetatable({}, {__index = function(_, key) return get(key) end,
                             __newindex = function(_, key, value) set(key, value) end})
end
Variable = View(GetVariable, SetVariable)
Actor = View(function(actor)
    return View(function(field) return GetActorField(actor, field) end,
                function(field, value) SetActorField(actor, field, value) end)
end)
function AtEntry(quest, entry) return QuestState(quest) == "active" and EntryState(quest, entry) == "active" end
function Friendship(actor) return GetRelationship("Player", actor, "friend") end
function AddFriendship(actor, amount) IncRelationship("Player", actor, "friend", amount) end
math.random = nil
)";

/// A value that can be saved and read back.
ScriptValue Storable(const ScriptArgs& args, size_t index) {
    // The result is dropped: the call is there only for what Float does with a number it cannot
    // give. The store refuses to load a number beyond the range of a float, so such a value must
    // not get in. The value itself is passed on unrounded.
    if (args[index].IsNumber()) args.Float(index);
    return args[index];
}

// A misspelt state ends the script with an error instead of being stored.
QuestState StateArgument(const ScriptArgs& args, size_t index) {
    const auto state = ParseQuestState(args.Text(index));
    if (!state) throw ScriptError(fmt::format("\"{}\" is not a quest state", args.Text(index)));
    return *state;
}

}  // namespace

std::string FormattedText::Plain() const {
    std::string plain;
    for (const Run& run : runs) plain += run.text;
    return plain;
}

DialogueScripts::DialogueScripts(DialogueStore& store) : store(store) {
    RegisterVariables();
    RegisterRelationshipFunctions();
    RegisterQuestFunctions();
    lua.Register("Random", [](const ScriptArgs& a) { return Rng().Range(1, a.Int(0) + 1); });
    lua.Register("ShowAlert", Procedure([](const ScriptArgs& a) { ShowAlert(a.Text(0)); }));
    // For words that a script puts into a translated text, such as where somebody is.
    lua.Register("Translate", [](const ScriptArgs& a) { return Translate(a.Text(0)); });
    // Has to come after the registrations, because View(GetVariable, SetVariable) takes both
    // functions as they are at that moment; unregistered, they would be nil. It also removes
    // math.random, which leaves Random to scripts.
    lua.Run(kPrelude, "prelude");
}

// The registered functions keep `this`, so the object has to stay at its address for as long as
// Lua may call them.
void DialogueScripts::RegisterVariables() {
    using Args = const ScriptArgs&;
    lua.Register("GetVariable", [this](Args a) { return store.GetVariable(a.Text(0)); });
    lua.Register("SetVariable", Procedure([this](Args a) { store.SetVariable(a.Text(0), Storable(a, 1)); }));
    lua.Register("GetActorField", [this](Args a) { return store.GetActorField(a.Text(0), a.Text(1)); });
    // A script's Actor["Ann"].Mood = 1 arrives here as the arguments "Ann", "Mood" and 1, by way
    // of the prelude's inner view.
    lua.Register("SetActorField",
                 Procedure([this](Args a) { store.SetActorField(a.Text(0), a.Text(1), Storable(a, 2)); }));
}

void DialogueScripts::RegisterRelationshipFunctions() {
    using Args = const ScriptArgs&;
    const auto get = [this](Args a) { return store.GetRelationship(a.Text(0), a.Text(1), a.Text(2)); };
    const auto set = [this](Args a, float value) {
        // Two finite floats can still add up to infinity. JSON has no way to write that, so it
        // would be saved as null, and the record could not be read again.
        if (!std::isfinite(value)) throw ScriptError("the value is out of range");
        store.SetRelationship(a.Text(0), a.Text(1), a.Text(2), value);
    };
    lua.Register("GetStatus", [this](Args a) { return store.GetStatus(a.Text(0), a.Text(1)); });
    lua.Register("SetStatus", Procedure([this](Args a) { store.SetStatus(a.Text(0), a.Text(1), a.Text(2)); }));
    lua.Register("GetRelationship", get);
    lua.Register("SetRelationship", Procedure([=](Args a) { set(a, a.Float(3)); }));
    // Reads, adds and stores in one call; a pair without a value yet starts from 0.
    lua.Register("IncRelationship", Procedure([=](Args a) { set(a, get(a) + a.Float(3)); }));
    lua.Register("DecRelationship", Procedure([=](Args a) { set(a, get(a) - a.Float(3)); }));
}

void DialogueScripts::RegisterQuestFunctions() {
    using Args = const ScriptArgs&;
    const auto name = [](QuestState state) { return std::string(QuestStateName(state)); };
    lua.Register("QuestState", [=, this](Args a) { return name(store.GetQuestState(a.Text(0))); });
    lua.Register("EntryState", [=, this](Args a) { return name(store.GetEntryState(a.Text(0), a.Int(1))); });
    lua.Register("SetQuestState", Procedure([this](Args a) { store.SetQuestState(a.Text(0), StateArgument(a, 1)); }));
    lua.Register("SetEntryState",
                 Procedure([this](Args a) { store.SetEntryState(a.Text(0), a.Int(1), StateArgument(a, 2)); }));
    // For entries that show a count of something other than quest states, such as friends made.
    lua.Register("UpdateTracker", Procedure([this](Args) { store.OnQuestsChanged.Raise(); }));
    lua.Register("FinishQuest", Procedure([this](Args a) {
                     const std::string quest = a.Text(0);
                     // The entry count is also the number of the last entry, as entries count from
                     // 1: with three entries, entry 3 succeeds. Earlier entries keep their states.
                     store.SetEntryState(quest, store.EntryCount(quest), QuestState::Success);
                     store.SetQuestState(quest, QuestState::Success);
                     // Named on a line under the news, so that a quest that ends by itself, as in her sleep, is
                     // not just gone from the cards.
                     Use<Alerts>().Show(Translate("Quest complete!") + "\n" + Translate(quest), kQuestCompleteSeconds);
                 }));
}

// What a script did before it failed stays done. The empty value returned then is the same as for
// an empty script.
ScriptValue DialogueScripts::Run(std::string_view script, std::string_view place) {
    if (script.empty()) return {};
    try {
        return lua.Run(script, "script");
    } catch (const ScriptError& error) {
        LogError("{}: {}", place, error.what());
        return {};
    }
}

bool DialogueScripts::IsTrue(std::string_view condition, std::string_view place) {
    // Lua runs statements, not bare expressions, so the condition is made into one that returns
    // its value.
    return Run(fmt::format("return {}", condition), place).AsBool();
}

FormattedText DialogueScripts::Format(std::string_view written, std::string_view place) {
    // Translated before the scan, so that braces and asterisks are read from the translation, and
    // each language can place them where it needs them.
    const std::string text = Translate(written);
    // Starts with one plain, empty run, so that there is a last run to add to from the first
    // character on.
    FormattedText formatted{{{}}};
    for (size_t at = 0; at < text.size(); ++at) {
        // A brace that is never closed gives npos and is shown as an ordinary character. The first
        // closing brace ends the expression, so an expression cannot contain one.
        const size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
        if (close != std::string::npos) {
            formatted.runs.back().text += Run("return " + text.substr(at + 1, close - at - 1), place).AsText();
            // Jumps past the expression. Its result was added without being scanned, so an
            // asterisk in a player's name stays an asterisk.
            at = close;
        } else if (text[at] == '*') {
            // Each asterisk starts a run with the opposite emphasis: "Hi *you*!" gives "Hi "
            // plain, "you" emphasised and "!" plain. Runs can be empty, as when a text begins with
            // an asterisk.
            formatted.runs.push_back({{}, !formatted.runs.back().emphasis});
        } else {
            formatted.runs.back().text += text[at];
        }
    }
    return formatted;
}

}  // namespace mirelo
