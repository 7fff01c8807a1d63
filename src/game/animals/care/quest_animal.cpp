/*
 * Compares the animal's held and toy states with those of the last frame and raises events on a
 * change, optionally counting the first pickup in a story variable.
 */
#include "game/animals/care/quest_animal.h"

#include "engine/dialogue/dialogue_system.h"
#include "game/animals/movement/animal_ai.h"

namespace mirelo {

void QuestAnimal::OnFirstFrame() {
    kitty = Owner().Require<kitty_AI>();
    if (Story().GetQuestState(quest) == QuestState::Success) SetEnabled(false);
}

void QuestAnimal::OnFrame() {
    if (checkPickup && holding != kitty->is_Held) {
        holding = kitty->is_Held;
        if (holding && collectOnPickup && !collected) CollectAnimal();
        (holding ? OnPickup : OnDrop).Raise();
    }
    // The end of play is recorded without an event, so that the next start is noticed.
    if (checkToy && playing != kitty->mAI->toyActive) {
        playing = kitty->mAI->toyActive;
        if (playing) OnToy.Raise();
    }
}

void QuestAnimal::CollectAnimal() {
    collected = true;
    Story().SetVariable(variable, Story().GetVariable(variable).AsInt() + 1);
    Story().OnQuestsChanged.Raise();
}

}  // namespace mirelo
