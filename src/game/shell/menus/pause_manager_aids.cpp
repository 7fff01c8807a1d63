// What a developer can ask the menu controller to log.

#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "game/shell/menus/pause_manager.h"

namespace mirelo {

void PauseManager::DetectUIHits() const {
    // Takes the first pointer's position, so the list of pointers must not be empty. The hits are
    // numbered from 0 in the order `AreasAt` gives them.
    const auto hits = Use<UiSystem>().AreasAt(Use<Input>().Pointers().front().position);
    if (hits.empty()) return LogDebug("Clicked, but hit NO UI elements.");
    LogDebug("--- UI Elements Hit ---");
    for (std::size_t i = 0; i < hits.size(); ++i) LogDebug("Hit {0}: {1}", i, hits[i]->Owner().name);
}

void PauseManager::Print(int n) const {
    LogDebug("{}", n);
}

void PauseManager::TestDB() const {
    for (const auto& actor : Dialogue().database.actors) LogDebug("{}  {}", actor.name, Story().Friendship(actor.name));
    LogDebug("Unlocked Biomes: {}", Story().GetVariable("BiomesUnlocked").AsText());
    // Quests are looked up by these exact names, so renaming one in the story data means changing
    // it here too.
    for (const char* quest : {"Secret of the Witching Woods", "Big Problem"})
        LogDebug("{}: {}", quest, QuestStateName(Story().GetQuestState(quest)));
}

}  // namespace mirelo
