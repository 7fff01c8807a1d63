#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/dialogue/dialogue_database.h"

namespace mirelo {

/// The state of a quest or of one of its entries.
enum class QuestState { Unassigned = 1, Active = 2, Success = 4, Failure = 8, Abandoned = 16 };

/// "unassigned", "active", "success", "failure" or "abandoned", as scripts and saves spell them.
std::string_view QuestStateName(QuestState state);
std::optional<QuestState> ParseQuestState(std::string_view name);

/// Everything that has happened in the story: variables, actor fields, relationships and the quest log.
/// It keeps only what was set; the rest reads as the database gives it.
class DialogueStore {
public:
    explicit DialogueStore(const DialogueDatabase& database) : database(database) {}

    /// A quest's state, an entry's state or a quest's tracking has changed.
    Event<> OnQuestsChanged;

    /// Nil for a variable that nobody has set.
    ScriptValue GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, ScriptValue value);

    ScriptValue GetActorField(std::string_view actor, std::string_view field) const;
    void SetActorField(std::string_view actor, std::string_view field, ScriptValue value);

    /// 0 for a pair that was never set.
    float GetRelationship(std::string_view from, std::string_view to, std::string_view kind) const;
    void SetRelationship(std::string_view from, std::string_view to, std::string_view kind, float value);
    /// The relationship "friend" from the player to this actor.
    float Friendship(std::string_view actor) const { return GetRelationship(kPlayerActor, actor, "friend"); }
    void SetFriendship(std::string_view actor, float value) { SetRelationship(kPlayerActor, actor, "friend", value); }
    /// A free text on how one actor stands to another.
    std::string GetStatus(std::string_view from, std::string_view to) const;
    void SetStatus(std::string_view from, std::string_view to, std::string_view status);

    /// Quests go by title, and their entries count from 1.
    QuestState GetQuestState(std::string_view quest) const;
    void SetQuestState(std::string_view quest, QuestState state);
    QuestState GetEntryState(std::string_view quest, int entry) const;
    void SetEntryState(std::string_view quest, int entry, QuestState state);
    int EntryCount(std::string_view quest) const;
    /// If the entry is active, completes it and makes the next one active.
    void AdvanceEntry(std::string_view quest, int entry);
    /// Whether the tracker lists the quest: true unless the saved game says otherwise.
    bool IsTracked(std::string_view quest) const;
    /// When its state or an entry's last changed, in the order of such changes: the higher, the later; 0 for one
    /// never changed, or not since a save too old to say.
    int LastChanged(std::string_view quest) const { return Progress(quest).changed; }

    /// Back to how a new game starts.
    void Reset();
    std::string ToJson() const;
    /// Replaces everything. False, with nothing changed, when the text is not a sound record.
    bool FromJson(std::string_view json);

private:
    struct QuestProgress {
        QuestState state = QuestState::Unassigned;
        bool tracked = true;
        std::map<int, QuestState> entries;
        int changed = 0;
    };
    struct State {
        ScriptFields variables;
        std::map<std::string, ScriptFields, std::less<>> actors;
        std::map<std::array<std::string, 3>, float> relationships;
        std::map<std::array<std::string, 2>, std::string> statuses;
        std::map<std::string, QuestProgress, std::less<>> quests;
        int questChanges = 0;
    };

    const QuestProgress& Progress(std::string_view quest) const;
    QuestProgress& Change(std::string_view quest);

    const DialogueDatabase& database;
    State state;
};

}  // namespace mirelo
