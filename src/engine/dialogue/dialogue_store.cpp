/*
 * Keeps what has happened in the story as changes laid over the written database. Variables and
 * actor fields are looked up among the changes first and in the database second, so a new game
 * needs no copy of the written values. Changes to quests are numbered and then announced through
 * OnQuestsChanged. Saving writes the changes alone, and loading builds a complete new state before
 * it replaces the old one.
 */
#include "engine/dialogue/dialogue_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace mirelo {
namespace {

using Json = nlohmann::ordered_json;

// Used in both directions, for scripts and for saved games. The prelude compares with "active" and
// records hold these words, so renaming one breaks both.
constexpr std::pair<QuestState, std::string_view> kStateNames[] = {{QuestState::Unassigned, "unassigned"},
                                                                   {QuestState::Active, "active"},
                                                                   {QuestState::Success, "success"},
                                                                   {QuestState::Failure, "failure"},
                                                                   {QuestState::Abandoned, "abandoned"}};

// Null means that the name is missing, which differs from a name that holds an empty value.
const ScriptValue* Find(const ScriptFields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : &found->second;
}

Json WriteFields(const ScriptFields& fields) {
    Json json = Json::object();
    for (const auto& [name, value] : fields) {
        // An empty value is written as null, which ReadFields turns back into an empty value.
        json[name] = value.IsText()     ? Json(value.AsText())
                     : value.IsNumber() ? Json(value.AsDouble())
                     : value.IsBool()   ? Json(value.AsBool())
                                        : Json();
    }
    return json;
}

// Throws for anything but a number. One such as 1e39 fits a double but becomes infinite as a
// float, so it is refused here, before a later conversion meets it.
double ReadNumber(const Json& json) {
    const auto number = json.get<double>();
    if (!std::isfinite(static_cast<float>(number))) throw ScriptError("a number is out of range");
    return number;
}

ScriptFields ReadFields(const Json& json) {
    ScriptFields fields;
    // Throws when the section is not an object, which FromJson reports as a damaged record. A list
    // or object as a value ends in ReadNumber and throws too.
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        fields[name] = value.is_null()      ? ScriptValue()
                       : value.is_boolean() ? ScriptValue(value.get<bool>())
                       : value.is_string()  ? ScriptValue(value.get<std::string>())
                                            : ScriptValue(ReadNumber(value));
    }
    return fields;
}

QuestState ReadState(const Json& json) {
    const auto state = ParseQuestState(json.get<std::string>());
    if (!state) throw ScriptError("unknown quest state");
    return *state;
}

/// Only orders the quest cards: anything but a sound count reads as never changed, rather than losing the story.
int ReadChangeOrder(const Json& quest) {
    const auto changed = quest.find("changed");
    if (changed == quest.end() || !changed->is_number_integer()) return 0;
    // Limited while still 64 bits wide, before it is narrowed: -5 becomes 0, and 3000000000
    // becomes the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(changed->get<std::int64_t>(), 0, std::numeric_limits<int>::max()));
}

/// A section of the record; one that is left out is empty.
const Json& Section(const Json& record, const char* name) {
    // Static because a reference to it is returned; a local one would be gone by the time the
    // caller loops over it.
    static const Json kEmpty = Json::object();
    return record.contains(name) ? record[name] : kEmpty;
}

}  // namespace

std::string_view QuestStateName(QuestState state) {
    for (const auto& [known, name] : kStateNames) {
        if (known == state) return name;
    }
    return {};
}

std::optional<QuestState> ParseQuestState(std::string_view name) {
    for (const auto& [state, known] : kStateNames) {
        if (known == name) return state;
    }
    return std::nullopt;
}

ScriptValue DialogueStore::GetVariable(std::string_view name) const {
    const ScriptValue* value = Find(state.variables, name);
    // Asked only when the name was never set. A variable that a script set to nil is found above
    // and hides the written value.
    if (!value) value = Find(database.variables, name);
    return value ? *value : ScriptValue();
}

void DialogueStore::SetVariable(std::string_view name, ScriptValue value) {
    state.variables[std::string(name)] = std::move(value);
}

ScriptValue DialogueStore::GetActorField(std::string_view actor, std::string_view field) const {
    const auto changed = state.actors.find(actor);
    const ScriptValue* value = changed == state.actors.end() ? nullptr : Find(changed->second, field);
    // Falls back field by field: if only the mood of an actor was changed, the other fields still
    // come from the database.
    if (const Actor* written = database.FindActor(actor); written && !value) value = Find(written->fields, field);
    return value ? *value : ScriptValue();
}

// Creates the actor's record when needed, even for a name that the database does not have.
void DialogueStore::SetActorField(std::string_view actor, std::string_view field, ScriptValue value) {
    state.actors[std::string(actor)][std::string(field)] = std::move(value);
}

// The direction counts: what holds from one actor to another says nothing about the way back.
// Pairs without a value give 0.
float DialogueStore::GetRelationship(std::string_view from, std::string_view to, std::string_view kind) const {
    const auto found = state.relationships.find({std::string(from), std::string(to), std::string(kind)});
    return found == state.relationships.end() ? 0.0f : found->second;
}

void DialogueStore::SetRelationship(std::string_view from, std::string_view to, std::string_view kind, float value) {
    state.relationships[{std::string(from), std::string(to), std::string(kind)}] = value;
}

std::string DialogueStore::GetStatus(std::string_view from, std::string_view to) const {
    const auto found = state.statuses.find({std::string(from), std::string(to)});
    return found == state.statuses.end() ? std::string() : found->second;
}

void DialogueStore::SetStatus(std::string_view from, std::string_view to, std::string_view status) {
    state.statuses[{std::string(from), std::string(to)}] = status;
}

// Reading does not add a quest to the state, so quests that were only asked about stay out of the
// saved game. They share one untouched default instead.
const DialogueStore::QuestProgress& DialogueStore::Progress(std::string_view quest) const {
    static const QuestProgress kUntouched;
    const auto found = state.quests.find(quest);
    return found == state.quests.end() ? kUntouched : found->second;
}

// Creates the record on the first change. The counter is raised before it is used, so the first
// change gets 1 and 0 is left to mean never changed. Setting a state again to what it was counts
// as a change too.
DialogueStore::QuestProgress& DialogueStore::Change(std::string_view quest) {
    QuestProgress& progress = state.quests[std::string(quest)];
    progress.changed = ++state.questChanges;
    return progress;
}

QuestState DialogueStore::GetQuestState(std::string_view quest) const {
    return Progress(quest).state;
}

void DialogueStore::SetQuestState(std::string_view quest, QuestState newState) {
    Change(quest).state = newState;
    // Raised after the change, so that listeners already read the new state.
    OnQuestsChanged.Raise();
}

QuestState DialogueStore::GetEntryState(std::string_view quest, int entry) const {
    const auto& entries = Progress(quest).entries;
    const auto found = entries.find(entry);
    return found == entries.end() ? QuestState::Unassigned : found->second;
}

void DialogueStore::SetEntryState(std::string_view quest, int entry, QuestState newState) {
    Change(quest).entries[entry] = newState;
    OnQuestsChanged.Raise();
}

// Counts the written entries, not those with progress; an unknown quest has none.
int DialogueStore::EntryCount(std::string_view quest) const {
    const Quest* written = database.FindQuest(quest);
    return written ? static_cast<int>(written->entries.size()) : 0;
}

void DialogueStore::AdvanceEntry(std::string_view quest, int entry) {
    // Makes a repeated call harmless: after the first one the entry is no longer active, so the
    // next entry is not set back to active once it is done.
    if (GetEntryState(quest, entry) != QuestState::Active) return;
    SetEntryState(quest, entry, QuestState::Success);
    SetEntryState(quest, entry + 1, QuestState::Active);
}

bool DialogueStore::IsTracked(std::string_view quest) const {
    return Progress(quest).tracked;
}

void DialogueStore::Reset() {
    // The database is left alone, so its starting values show through again.
    state = {};
    OnQuestsChanged.Raise();
}

std::string DialogueStore::ToJson() const {
    // This section is written even when empty, because FromJson demands it. The others appear only
    // once they hold something.
    Json record = {{"variables", WriteFields(state.variables)}};
    for (const auto& [name, fields] : state.actors) record["actors"][name] = WriteFields(fields);
    for (const auto& [key, value] : state.relationships) {
        // Written as rows because the key has three parts, while a JSON object takes a single text
        // as its key.
        record["relationships"].push_back({{"from", key[0]}, {"to", key[1]}, {"kind", key[2]}, {"value", value}});
    }
    for (const auto& [key, status] : state.statuses) {
        record["statuses"].push_back({{"from", key[0]}, {"to", key[1]}, {"status", status}});
    }
    for (const auto& [title, progress] : state.quests) {
        Json& quest =
            record["quests"][title] = {{"state", QuestStateName(progress.state)}, {"tracked", progress.tracked}};
        if (progress.changed > 0) quest["changed"] = progress.changed;
        for (const auto& [entry, entryState] : progress.entries) {
            // JSON keys are text, so the number of the entry is written out here and read back
            // with stoi.
            quest["entries"][std::to_string(entry)] = QuestStateName(entryState);
        }
    }
    // Writes one compact line. Bytes that are not valid UTF-8 are replaced, as dump would
    // otherwise throw and the game could not be saved.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool DialogueStore::FromJson(std::string_view json) {
    // Filled apart from the real state, so that a record which fails halfway leaves the story as
    // it was and tells no listener.
    State read;
    try {
        const Json record = Json::parse(json);
        read.variables = ReadFields(record.at("variables"));
        for (const auto& actor : Section(record, "actors").items())
            read.actors[actor.key()] = ReadFields(actor.value());
        for (const Json& row : Section(record, "relationships")) {
            read.relationships[{row.at("from"), row.at("to"), row.at("kind")}] =
                static_cast<float>(ReadNumber(row.at("value")));
        }
        for (const Json& row : Section(record, "statuses"))
            read.statuses[{row.at("from"), row.at("to")}] = row.at("status");
        for (const auto& quest : Section(record, "quests").items()) {
            QuestProgress& progress = read.quests[quest.key()];
            progress.state = ReadState(quest.value().at("state"));
            // A quest without this mark counts as tracked.
            progress.tracked = quest.value().value("tracked", true);
            progress.changed = ReadChangeOrder(quest.value());
            // The counter itself is not saved, so it is rebuilt from the highest number found:
            // with quests at 3 and 7 it becomes 7, and the next change gets 8, after both.
            read.questChanges = std::max(read.questChanges, progress.changed);
            for (const auto& entry : Section(quest.value(), "entries").items()) {
                progress.entries[std::stoi(entry.key())] = ReadState(entry.value());
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    state = std::move(read);
    OnQuestsChanged.Raise();
    return true;
}

}  // namespace mirelo
