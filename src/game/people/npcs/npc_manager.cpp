#include "game/people/npcs/npc_manager.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/ui/ui_text.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/npc_nav.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

constexpr float kNearMetres = 10;

}  // namespace

void NPCManager::OnCreate() {
    for (NPC_Character* npc : Owner().GetAllInChildren<NPC_Character>(Inactive::Include)) {
        characters.push_back(npc);
        npcNames.emplace(npc->character, npc);
    }
}

void NPCManager::OnFrame() {
    if (characters.empty()) return;
    if (characters[count]) SetDetail(*characters[count]);
    count = (count + 1) % characters.size();
    if (count == 0) biomesUnlocked = Story().GetVariable(kBiomesUnlocked).AsInt();
}

void NPCManager::SetDetail(NPC_Character& npc) const {
    const bool locked = disableLocked && biomesUnlocked < static_cast<int>(npc.biome);
    if (disableAll || npc.tempHide || locked) return npc.DisableNPC();
    npc.EnableNPC();
    const float distance = Distance(npc.Owner().Position(), playerHead->Position());
    if (distance <= kNearMetres) {
        npc.InsideRange();
    } else if (distance <= viewDistance) {
        npc.OutsideRange();
    } else if (!showAll) {
        npc.OutsideCull();
    }
}

NPC_Character* NPCManager::GetNPC(std::string_view name) const {
    const auto found = npcNames.find(name);
    return found == npcNames.end() ? nullptr : found->second.Get();
}

void NPCManager::UnhideAll() {
    for (const auto& npc : characters) npc->nav->ShowNPC();
}

void NPCManager::HandTalkInterfaceTo(SceneObject& speaker, Color nameColor) {
    if (speechBubble) speechBubble->SetTransform(&speaker);
    if (UIName) UIName->color = nameColor;
}

}  // namespace mirelo
