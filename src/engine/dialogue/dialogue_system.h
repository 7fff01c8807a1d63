#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/dialogue_scripts.h"
#include "engine/dialogue/dialogue_store.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace mirelo {

class SequencerCommand;

/// Something said, ready to be shown.
struct DialogueLine {
    std::string actor;
    FormattedText text;
    Ref<SceneObject> speaker;
};

/// The story: its database, its store and scripts, and the one conversation that may be running.
/// It shows nothing itself; a talk panel listens to it and calls `Continue` and `Choose`.
class DialogueSystem : public Service {
public:
    DialogueSystem();

    DialogueDatabase database;
    DialogueStore store{database};
    DialogueScripts scripts{store};

    /// Back to a new game's store, with no conversation running. Registered functions and commands stay.
    void ResetDatabase();

    /// `actor` is who started it (the player) and `conversant` who is spoken to; either may be null.
    /// False when another conversation is running or the title is unknown.
    bool StartConversation(std::string_view title, SceneObject* actor = nullptr, SceneObject* conversant = nullptr);
    void StopConversation();
    bool IsConversationActive() const { return conversation != nullptr; }
    /// Also in the frame in which one ended, so that the press which closed it does nothing else.
    bool IsBusy() const;
    SceneObject* Conversant() const { return conversant; }

    /// The line that waits for `Continue`, or null.
    const DialogueLine* Line() const { return line ? &*line : nullptr; }
    void Continue();
    /// Whether `Continue` leads straight to responses, so that they can come up without a press.
    bool ResponsesFollow();
    /// The responses that wait for `Choose`.
    std::vector<FormattedText> Responses();
    void Choose(int index);
    /// Ends the conversation as if it were read on to its next responses or its end: the scripts on the way run, so
    /// that nothing it gives is lost, but its lines are not said and no response is chosen.
    void SkipToEnd();

    /// Has `speaker` call out the first line that the conversation comes to, without starting it.
    void Bark(std::string_view title, SceneObject& speaker);

    /// Makes `play name(...)` run a new `T`, a SequencerCommand.
    template <class T>
    void RegisterCommand(std::string name) {
        commands[std::move(name)] = [](SceneObject& host) -> SequencerCommand& { return host.Add<T>(); };
    }

    Event<> OnConversationStart;
    Event<> OnConversationEnd;
    Event<const DialogueLine&> OnLine;
    Event<> OnResponses;
    Event<const DialogueLine&> OnBark;

private:
    using Links = std::vector<int>;

    void Enter(int entry);
    void MoveOn();
    /// Runs one entry. Gives the next one, or nothing when the conversation waits or is over.
    std::optional<int> Step(int index);
    std::optional<int> Leave();
    std::optional<int> Jump(const DialogueEntry& entry);
    Links OpenResponses(const Conversation& within, const DialogueEntry& entry);
    /// Of lines picked at random, never the one this entry gave last time while another is open: told twice in a
    /// row, the same remark reads as the game stuck.
    std::optional<int> PickLink(const Conversation& within, const DialogueEntry& entry);
    bool IsOpen(const Conversation& within, const DialogueEntry& entry);
    void PlaySequence(const DialogueEntry& entry);
    bool SequenceRunning() const;
    void StopSequence();
    void Update();
    void Clear();

    std::map<std::string, std::function<SequencerCommand&(SceneObject&)>, std::less<>> commands;
    const Conversation* conversation = nullptr;
    int current = 0;
    int serial = 0;  // tells one conversation from the next, as a script may stop it or start another
    Ref<SceneObject> actor;
    Ref<SceneObject> conversant;
    std::optional<DialogueLine> line;
    Links responses;
    std::map<const DialogueEntry*, int> lastPicked;  ///< of each entry that picks at random
    std::vector<Ref<SequencerCommand>> sequence;
    bool waitingForSequence = false;
    bool skipping = false;
    std::int64_t endFrame = -1;
};

inline DialogueSystem& Dialogue() {
    return Use<DialogueSystem>();
}

/// Money, quests, friendship and the other variables: `Story().GetVariable("PlayerMoney").AsFloat()`.
inline DialogueStore& Story() {
    return Dialogue().store;
}

}  // namespace mirelo
