/*
 * Walks a conversation through its graph of entries. Enter loops over Step, which runs an entry's
 * script and sequence and gives the next index, or nothing when a line, responses or a sequence
 * hold the walk or it is over. Continue, Choose and Update then take it up again. Scripts,
 * commands and event handlers may stop the conversation in mid-step, so code that goes on after
 * them first checks `serial` or `conversation`.
 */
#include "engine/dialogue/dialogue_system.h"

#include <algorithm>

#include "engine/core/index.h"
#include "engine/core/log.h"
#include "engine/dialogue/sequencer_command.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

// Silent entries in a row; more than this is a loop of gotos.
constexpr int kMaxSilentSteps = 1000;

/// Delay(seconds): holds the conversation for that much game time.
class DelayCommand : public SequencerCommand {
    void Begin() override {
        After(std::strtof(Parameter(0).c_str(), nullptr), [this] { Finish(); });
    }
};

}  // namespace

DialogueSystem::DialogueSystem() {
    // When loading throws, `database` stays as constructed and the rest still gets set up, so
    // later lookups simply run against that.
    try {
        database = DialogueDatabase::Load();
    } catch (const ScriptError& error) {
        LogError("{}", error.what());
    }
    for (const auto& [place, source] : database.functions) scripts.Run(source, place);
    RegisterCommand<DelayCommand>("Delay");
    RunEvery(Phase::Interface, [this] { Update(); });
    Use<Scenes>().OnSceneLoaded.Wire(*this, [this](Scene&, LoadMode mode) {
        // A change of scene drops the conversation silently: OnConversationEnd is not raised and
        // `endFrame` is not set.
        if (mode == LoadMode::Single) Clear();
    });
}

void DialogueSystem::ResetDatabase() {
    StopConversation();
    store.Reset();
}

bool DialogueSystem::IsBusy() const {
    return conversation || endFrame == Time::Frame();
}

bool DialogueSystem::StartConversation(std::string_view title, SceneObject* newActor, SceneObject* newConversant) {
    if (conversation) return false;
    conversation = database.FindConversation(title);
    if (!conversation) {
        LogError("{}: there is no conversation \"{}\"", kDialogueLogTag, title);
        return false;
    }
    actor = newActor;
    conversant = newConversant;
    const int started = ++serial;
    OnConversationStart.Raise();
    // A handler of the start may have stopped the conversation, leaving a null pointer here, or
    // begun another; either moves `serial` on.
    if (serial == started) Enter(conversation->start);
    return true;
}

void DialogueSystem::StopConversation() {
    if (!conversation) return;
    // Cleared before the event, so that a handler can start the next conversation, which is
    // refused while one is set.
    Clear();
    endFrame = Time::Frame();
    OnConversationEnd.Raise();
}

// Leaves `actor` and `conversant` set, so that handlers of the end can still ask whose
// conversation it was.
void DialogueSystem::Clear() {
    StopSequence();
    conversation = nullptr;
    line.reset();
    responses.clear();
    ++serial;
}

void DialogueSystem::Enter(int entry) {
    std::optional<int> next = entry;
    for (int steps = 0; next; ++steps) {
        if (steps == kMaxSilentSteps) {
            LogError("{}: the conversation goes round without a line and was stopped",
                     PlaceOf(*conversation, conversation->entries[*next]));
            return StopConversation();
        }
        next = Step(*next);
    }
}

std::optional<int> DialogueSystem::Step(int index) {
    const DialogueEntry& entry = conversation->entries[current = index];
    // Taken now, as the script may leave `conversation` null or pointing elsewhere.
    const std::string place = PlaceOf(*conversation, entry);
    const int running = serial;
    scripts.Run(entry.script, place);
    if (serial == running && !skipping) PlaySequence(entry);
    if (serial != running) return std::nullopt;

    if (!entry.speaker.empty() && skipping) return Leave();
    if (!entry.speaker.empty()) {
        line = DialogueLine{entry.speaker, scripts.Format(entry.text, place),
                            entry.speaker == kPlayerActor ? actor : conversant};
        // Handlers get a copy, since one that calls Continue empties `line` under the others.
        OnLine.Raise(DialogueLine(*line));
        return std::nullopt;
    }
    waitingForSequence = SequenceRunning();
    if (waitingForSequence) return std::nullopt;
    return entry.jump.empty() ? Leave() : Jump(entry);
}

// Open responses win over plain links, whatever their order in the entry; with neither, the
// conversation ends. During a skip they still halt the walk, unannounced.
std::optional<int> DialogueSystem::Leave() {
    StopSequence();
    const DialogueEntry& entry = conversation->entries[current];
    responses = OpenResponses(*conversation, entry);
    if (!responses.empty()) {
        if (!skipping) OnResponses.Raise();
        return std::nullopt;
    }
    const auto next = PickLink(*conversation, entry);
    if (!next) StopConversation();
    return next;
}

// Changes `conversation` but neither `serial` nor raises an event, so listeners take the target as
// more of the same conversation.
std::optional<int> DialogueSystem::Jump(const DialogueEntry& entry) {
    if (const Conversation* target = database.FindConversation(entry.jump)) {
        conversation = target;
        return target->start;
    }
    LogError("{}: there is no conversation \"{}\"", PlaceOf(*conversation, entry), entry.jump);
    StopConversation();
    return std::nullopt;
}

void DialogueSystem::MoveOn() {
    line.reset();
    if (const auto next = Leave()) Enter(*next);
}

bool DialogueSystem::IsOpen(const Conversation& within, const DialogueEntry& entry) {
    return entry.condition.empty() || scripts.IsTrue(entry.condition, PlaceOf(within, entry));
}

DialogueSystem::Links DialogueSystem::OpenResponses(const Conversation& within, const DialogueEntry& entry) {
    Links open;
    for (const int link : entry.links) {
        if (within.entries[link].isResponse && IsOpen(within, within.entries[link])) open.push_back(link);
    }
    return open;
}

// Without random picking the first open link wins and later conditions are not evaluated.
// Otherwise, with 4, 7 and 9 open and 7 given last, the draw is between 4 and 9; if 7 alone is
// open, it comes again.
std::optional<int> DialogueSystem::PickLink(const Conversation& within, const DialogueEntry& entry) {
    Links open;
    for (const int link : entry.links) {
        if (within.entries[link].isResponse || !IsOpen(within, within.entries[link])) continue;
        if (!entry.pickAtRandom) return link;
        open.push_back(link);
    }
    if (open.empty()) return std::nullopt;
    const auto last = lastPicked.find(&entry);
    if (open.size() > 1 && last != lastPicked.end()) std::erase(open, last->second);
    return lastPicked[&entry] = open[Rng().Index(open.size())];
}

void DialogueSystem::Continue() {
    if (line) MoveOn();
}

// Looks ahead without moving `current` or running entry scripts. It gives up at an entry that
// speaks, runs or plays something or picks at random, and the step limit ends a loop of gotos.
bool DialogueSystem::ResponsesFollow() {
    if (!line) return false;
    const Conversation* within = conversation;
    std::optional<int> next = PickLink(*within, within->entries[current]);
    for (int steps = 0; next && steps < kMaxSilentSteps; ++steps) {
        const DialogueEntry& entry = within->entries[*next];
        if (!entry.speaker.empty() || !entry.script.empty() || !entry.sequence.empty() || entry.pickAtRandom) break;
        if (!OpenResponses(*within, entry).empty()) return true;
        if (entry.jump.empty()) {
            next = PickLink(*within, entry);
        } else {
            within = database.FindConversation(entry.jump);
            next = within ? std::optional(within->start) : std::nullopt;
        }
    }
    return false;
}

std::vector<FormattedText> DialogueSystem::Responses() {
    std::vector<FormattedText> texts;
    for (const int index : responses) {
        const DialogueEntry& entry = conversation->entries[index];
        texts.push_back(scripts.Format(entry.text, PlaceOf(*conversation, entry)));
    }
    return texts;
}

void DialogueSystem::Choose(int index) {
    // The list is emptied before Enter, which may fill it anew; an index outside it does nothing.
    if (HasIndex(responses, index)) Enter(std::exchange(responses, {})[index]);
}

void DialogueSystem::SkipToEnd() {
    if (!conversation) return;
    if (line || waitingForSequence) {
        skipping = true;
        MoveOn();
        skipping = false;
    }
    // Returns at once if the skipped walk has already ended the conversation.
    StopConversation();
}

// Walks with a pointer of its own instead of `conversation`. Scripts up to and including the first
// spoken entry run, but no sequence plays and PickLink passes over responses.
void DialogueSystem::Bark(std::string_view title, SceneObject& speaker) {
    const Conversation* bark = database.FindConversation(title);
    if (!bark) return LogError("{}: there is no conversation \"{}\"", kDialogueLogTag, title);
    for (std::optional<int> next = bark->start; next; next = PickLink(*bark, bark->entries[*next])) {
        const DialogueEntry& entry = bark->entries[*next];
        const std::string place = PlaceOf(*bark, entry);
        scripts.Run(entry.script, place);
        if (!entry.speaker.empty()) return OnBark.Raise({entry.speaker, scripts.Format(entry.text, place), speaker});
    }
}

void DialogueSystem::PlaySequence(const DialogueEntry& entry) {
    const bool playerSpeaks = entry.speaker == kPlayerActor;
    for (const SequenceStep& step : entry.sequence) {
        const auto make = commands.find(step.command);
        if (make == commands.end()) {
            LogError("{}: there is no sequencer command {}", PlaceOf(*conversation, entry), step.command);
            continue;
        }
        SequencerCommand& command = make->second(Use<Scenes>().Active().Add("Sequencer " + step.command));
        // Listed before it runs, so that StopSequence destroys it too if Begin stops the
        // conversation.
        sequence.push_back(command);
        command.Run(step.parameters, playerSpeaks ? actor : conversant, playerSpeaks ? conversant : actor);
        if (!conversation) return;
    }
}

bool DialogueSystem::SequenceRunning() const {
    // A command whose object is gone counts as finished, or the conversation would wait forever.
    return std::ranges::any_of(sequence, [](const auto& command) { return command && !command->Finished(); });
}

void DialogueSystem::StopSequence() {
    waitingForSequence = false;
    for (const auto& command : std::exchange(sequence, {})) {
        if (command) Destroy(command->Owner());
    }
}

void DialogueSystem::Update() {
    if (waitingForSequence && !SequenceRunning()) MoveOn();
}

}  // namespace mirelo
