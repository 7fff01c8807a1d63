#include "content/people/townsfolk.h"
#include "content/world/world_scene.h"
#include "engine/script/data.h"
#include "game/people/quests/quest_handler.h"

namespace mirelo {
namespace {

QuestHandler::QuestTrigger ReadTrigger(const Data& row) {
    QuestHandler::QuestTrigger trigger;
    trigger.name = row["name"].Text("");
    trigger.entry = row["entry"].Int(-1);
    trigger.autoAdvanceEntry = trigger.entry != -1;
    trigger.checkType = static_cast<QuestHandler::CheckTrigger>(
        row["on"].OneOf({"None", "Food", "Furniture", "Sleep", "AnimalTeam", "AnimalPickup"}));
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

}  // namespace

void AddQuests(World& world) {
    auto& manager = world.scene.Add("Quests").Add<QuestManager>();
    manager.food = world.hub.m_Food;
    manager.furniture = world.hub.m_Furniture;
    manager.timeDate = world.hub.m_TimeDate;
    manager.animal = world.hub.m_Animals;
    manager.pickup = world.hub.m_Player;
    for (const Data& file : Data::LoadFolder("dialogue")) {
        AddHandler(manager.Owner(), "", file["triggers"]);
        for (const Data& quest : file["quests"].Items())
            AddHandler(manager.Owner(), quest["title"].Text(), quest["triggers"]);
    }
}

}  // namespace mirelo
