#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class AnimalManager;
class char_controller;
class FoodManager;
class my_cursor;
class TimeDateManager;

/// Holds the things whose events quests listen to. An event whose source is missing never comes.
class QuestManager : public Component {
public:
    Ref<FoodManager> food;
    Ref<my_cursor> furniture;
    Ref<TimeDateManager> timeDate;
    Ref<AnimalManager> animal;
    Ref<char_controller> pickup;
};

/// Moves one quest on when things happen in the world.
class QuestHandler : public Component {
public:
    /// `Load` comes once as the world opens, new or saved, so that a quest can catch up with what a save holds.
    enum class CheckTrigger { None, Food, Furniture, Sleep, AnimalTeam, AnimalPickup, Load };

    struct QuestTrigger {
        std::string name;
        /// The entry that must be active and is completed; -1 for any time.
        int entry = 0;
        CheckTrigger checkType = CheckTrigger::None;
        bool autoAdvanceEntry = true;
        /// Dropping what was picked up reopens `entry` while the next entry, or the one after it, is active.
        bool undoAnimalDrop = true;
        bool undoAnimalDrop2 = false;
        std::string luaConditions;
        /// Runs only when there is a condition and it holds.
        std::string luaScript;
    };

    std::string quest;
    std::vector<QuestTrigger> QuestTriggers;
    bool debug = false;

    void FireTrigger(int index);
    void AdvanceEntry(int entry);
    void DropAnimal(int index);
    void UndoEntry(int entry) { StepBack(entry, 1); }
    void UndoEntry2(int entry) { StepBack(entry, 2); }
    /// Logs the first trigger's condition.
    void TestLua();

    void OnFirstFrame() override;

private:
    Event<>* EventOf(CheckTrigger type) const;
    bool IsActive(int entry) const;
    void StepBack(int entry, int steps);

    Ref<QuestManager> manager;
};

/// Marks a pop-up for quest news; it does nothing itself.
class QuestUpdatePopup : public Component {};

}  // namespace mirelo
