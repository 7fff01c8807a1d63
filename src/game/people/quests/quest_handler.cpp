/*
 * Ties rows of QuestTriggers to world events and, when one comes, moves the quest on through the
 * shared story state. OnFirstFrame subscribes by row index; FireTrigger then checks the entry and
 * the Lua condition before it advances the entry and runs the script. A dropped animal goes the
 * other way, as DropAnimal steps the quest back through StepBack. Progress itself is held in
 * Story(), not here.
 */
#include "game/people/quests/quest_handler.h"

#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/scene.h"
#include "game/animals/animal_manager.h"
#include "game/cooking/food_manager.h"
#include "game/items/house/my_cursor.h"
#include "game/player/char_controller.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {

void QuestHandler::OnFirstFrame() {
    manager = FindComponent<QuestManager>();
    if (!manager) return LogError("No quest manager found");
    // A quest already done when the world opens gets no listeners, and its Load triggers do not
    // fire either.
    if (Story().GetQuestState(quest) == QuestState::Success) return;
    for (int index = 0; index < std::ssize(QuestTriggers); ++index) {
        const QuestTrigger& trigger = QuestTriggers[index];
        // A frame later, once everyone in the world has started.
        if (trigger.checkType == CheckTrigger::Load) After(0, [this, index] { FireTrigger(index); });
        Event<>* event = EventOf(trigger.checkType);
        if (!event) continue;
        // The index is bound, not the row, so rows must keep their places in QuestTriggers from
        // here on.
        event->Listen(*this, &QuestHandler::FireTrigger, index);
        if (trigger.checkType == CheckTrigger::AnimalPickup) {
            manager->pickup->OnDrop.Listen(*this, &QuestHandler::DropAnimal, index);
        }
    }
}

Event<>* QuestHandler::EventOf(CheckTrigger type) const {
    switch (type) {
        case CheckTrigger::Food: return manager->food ? &manager->food->OnFinishRecipe : nullptr;
        case CheckTrigger::Furniture: return manager->furniture ? &manager->furniture->OnPlaceFurniture : nullptr;
        case CheckTrigger::AnimalTeam: return manager->animal ? &manager->animal->OnTeamChange : nullptr;
        case CheckTrigger::Sleep: return manager->timeDate ? &manager->timeDate->OnDayChange : nullptr;
        case CheckTrigger::AnimalPickup: return manager->pickup ? &manager->pickup->OnPickup : nullptr;
        default: return nullptr;
    }
}

bool QuestHandler::IsActive(int entry) const {
    return !quest.empty() && Story().GetEntryState(quest, entry) == QuestState::Active;
}

void QuestHandler::FireTrigger(int index) {
    if (debug) LogDebug("Trigger {} fired", index);
    const QuestTrigger& trigger = QuestTriggers.at(index);
    if (trigger.entry != -1 && !IsActive(trigger.entry)) return;
    if (trigger.luaConditions.empty() && trigger.autoAdvanceEntry) return AdvanceEntry(trigger.entry);

    const std::string place = fmt::format("{}, trigger {}", quest, index);
    if (!Dialogue().scripts.IsTrue(trigger.luaConditions, place)) {
        if (debug) LogDebug("Returned false for {} {}", quest, trigger.entry);
        return;
    }
    // Advanced first, so that the script runs against the story as it stands after the step.
    if (trigger.autoAdvanceEntry) AdvanceEntry(trigger.entry);
    Dialogue().scripts.Run(trigger.luaScript, place);
}

void QuestHandler::AdvanceEntry(int entry) {
    if (quest.empty()) return;
    if (debug) LogDebug("Boop1 {}", entry);
    if (debug && IsActive(entry)) LogDebug("Boop2 {}", entry);
    Story().AdvanceEntry(quest, entry);
}

void QuestHandler::DropAnimal(int index) {
    const QuestTrigger& trigger = QuestTriggers.at(index);
    if (trigger.checkType != CheckTrigger::AnimalPickup) return;
    // Asked afresh before each undo: with entry 2 done and 3 active, the first undo makes 2 active
    // again, so the second finds it no longer done and is skipped. If 3 was not active, the first
    // changes nothing and the second tries 4.
    const auto done = [&] { return Story().GetEntryState(quest, trigger.entry) == QuestState::Success; };
    if (trigger.undoAnimalDrop && done()) UndoEntry(trigger.entry + 1);
    if (trigger.undoAnimalDrop2 && done()) UndoEntry2(trigger.entry + 2);
}

void QuestHandler::StepBack(int entry, int steps) {
    // An undo that comes at another stage of the quest changes nothing. StepBack(4, 2) leaves 4
    // unassigned and 2 active, and does not touch 3.
    if (!IsActive(entry)) return;
    Story().SetEntryState(quest, entry, QuestState::Unassigned);
    Story().SetEntryState(quest, entry - steps, QuestState::Active);
}

void QuestHandler::TestLua() {
    LogDebug("{}", Dialogue().scripts.IsTrue(QuestTriggers.at(0).luaConditions, quest) ? "True" : "False");
}

}  // namespace mirelo
