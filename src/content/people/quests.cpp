#include "content/people/townsfolk.h"

#include <optional>

#include <fmt/format.h>

#include "content/world/world_scene.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/ui/quest_tracker.h"
#include "engine/script/data.h"
#include "game/animals/animal_manager.h"
#include "game/animals/kitty_ai.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/npc_nav.h"
#include "game/people/quests/quest_handler.h"
#include "game/people/quests/quest_pointers.h"
#include "game/player/char_controller.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/ui_control_manager.h"

namespace mirelo {
namespace {

constexpr const char* kAskForQuest = "Need a hand?";

QuestHandler::QuestTrigger ReadTrigger(const Data& row) {
    QuestHandler::QuestTrigger trigger;
    trigger.name = row["name"].Text("");
    trigger.entry = row["entry"].Int(-1);
    trigger.autoAdvanceEntry = trigger.entry != -1;
    trigger.checkType = static_cast<QuestHandler::CheckTrigger>(
        row["on"].OneOf({"None", "Food", "Furniture", "Sleep", "AnimalTeam", "AnimalPickup", "Load"}));
    trigger.undoAnimalDrop = row["undo"].Bool(true);
    trigger.luaConditions = row["when"].Text("");
    trigger.luaScript = row["script"].Text("");
    return trigger;
}

void AddHandler(SceneObject& parent, const std::string& quest, const Data& triggers) {
    if (!triggers) return;
    auto& handler = parent.AddChild(quest + " Triggers").Add<QuestHandler>();
    handler.quest = quest;
    for (const Data& row : triggers.Items()) handler.QuestTriggers.push_back(ReadTrigger(row));
}

/// While one of the quest's entries asks for a button that the player has yet to learn, its prompts pulse.
void AddPulses(UIControlManager& prompts, const std::string& quest, const Data& rows) {
    std::vector<std::pair<int, std::string>> actions;
    for (const Data& row : rows.Items()) actions.emplace_back(row["entry"].Int(), row["action"].Text());
    if (actions.empty()) return;
    Story().OnQuestsChanged.Wire(prompts, [&prompts, quest, actions] {
        for (const auto& [entry, action] : actions)
            if (prompts.pulsing && prompts.currentPulsing == action) prompts.StopPulse();
        for (const auto& [entry, action] : actions)
            if (Story().GetEntryState(quest, entry) == QuestState::Active) prompts.PulseControl(action);
    });
}

void AddPointers(QuestPointers& pointers, const std::string& quest, const Data& rows) {
    for (const Data& row : rows.Items())
        pointers.pointers.push_back(
            {quest, row["entry"].Int(), row["to"].Text(), row["when"].Text(""), row["nearest"].Bool(false)});
}

/// Whoever gives the quest is led to while it is still to be had, nothing is under way, and `when` holds.
void AddGiver(QuestPointers& pointers, const std::string& quest, const Data& giver) {
    if (giver) pointers.pointers.push_back({quest, 0, giver["to"].Text(), giver["when"].Text(""), true, true});
}

/// With no quest to follow, the tracker names who has one to give, and where they are; the question that asks them
/// for one heads the list. It does not come up during a talk, which may hand the next quest over a line or two after
/// the last one ends: the names would stand for a moment and give way. Up already, it stays while one is asked.
void NameGivers(QuestTracker& tracker, const QuestPointers& pointers) {
    tracker.whenNoQuest = [&pointers, &tracker] {
        QuestTracker::Note note{Translate(kAskForQuest), {}};
        if (Dialogue().IsConversationActive() && !tracker.NoteShown()) return note;
        for (const std::string& giver : pointers.Givers()) {
            const std::string text = fmt::format("{0}{{Whereabouts('{0}')}}", giver);
            note.entries.push_back(Dialogue().scripts.Format(text, "tracker, quest givers").Plain());
        }
        return note;
    };
}

/// A villager asleep or indoors out of sight cannot be met, so the nearest of those awake is led to; one only too far
/// off to be drawn is led to all the same. An animal is led to wherever it has wandered, unless it is out of play.
void MeasureToVillagersAndAnimals(QuestPointers& pointers, const NPCManager& townsfolk, const AnimalManager& animals,
                                  const SceneObject& player) {
    pointers.distanceTo = [&townsfolk, &animals, &player](std::string_view name) -> std::optional<float> {
        if (const NPC_Character* villager = townsfolk.GetNPC(name)) {
            const SceneObject* root = villager->NPCRoot.Get();
            const NPCNav* nav = root ? root->Get<NPCNav>() : nullptr;
            if (!nav || nav->CannotBeMet()) return std::nullopt;
            return Distance(root->Position(), player.Position());
        }
        for (const kitty_AI* animal : animals.kits)
            if (animal && animal->Owner().name == name && animal->Owner().ActiveInHierarchy() && !animal->tempDisable)
                return Distance(animal->Owner().Position(), player.Position());
        return std::nullopt;
    };
}

}  // namespace

void AddQuests(World& world) {
    auto& manager = world.scene.Add("Quests").Add<QuestManager>();
    manager.food = world.hub.m_Food;
    manager.furniture = world.hub.m_Furniture;
    manager.timeDate = world.hub.m_TimeDate;
    manager.animal = world.hub.m_Animals;
    manager.pickup = world.hub.m_Player;
    auto& pointers = manager.Owner().Add<QuestPointers>();
    MeasureToVillagersAndAnimals(pointers, *world.hub.m_NPC, *world.hub.m_Animals, world.hub.m_Player->Owner());
    for (const Data& file : Data::LoadFolder("dialogue")) {
        AddHandler(manager.Owner(), "", file["triggers"]);
        for (const Data& quest : file["quests"].Items()) {
            AddHandler(manager.Owner(), quest["title"].Text(), quest["triggers"]);
            AddPulses(*world.hub.m_UIControl, quest["title"].Text(), quest["pulses"]);
            AddPointers(pointers, quest["title"].Text(), quest["pointers"]);
            AddGiver(pointers, quest["title"].Text(), quest["giver"]);
        }
    }
    NameGivers(world.hub.m_controlHUD->Owner().Require<QuestTracker>(), pointers);
}

}  // namespace mirelo
