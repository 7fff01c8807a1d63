#include "game/people/npcs/npc_manager.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/proximity_selector.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_text.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/npc_nav.h"
#include "game/people/npcs/simple_npc_nav.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kNearMetres = 10;
// A player who stops with someone before her, or heads for them, is taken to want a word: one passing by, or after a
// cat at someone's feet, is not waited for.
constexpr float kStandingMetresPerSecond = 0.3f;
// The prompt may offer nobody for a few frames, as it passes from the word to step up to the talk itself, or as she
// glances aside: one standing for her is let go only once that lasts, as it does when she goes off.
constexpr float kOfferGapSeconds = 0.3f;

bool Within(Vec3 way, Vec3 direction, float cosine) {
    return Length(way) > 0 && Length(direction) > 0 && Dot(Normalized(way), Normalized(direction)) >= cosine;
}

// She who walks to a ball beside someone on their way went for the ball, not for them.
bool ComesUpTo(const char_controller& player, const SceneObject& npc) {
    if (!player.prompt->NearerThanShown(npc)) return false;
    const SceneObject& body = player.Owner();
    const Vec3 way = Flat(npc.Position() - body.Position());
    if (!Within(way, Flat(body.Forward()), ContextPrompt::kFacingCosine)) return false;
    const Vec3 pace = Flat(player.rigidbody->velocity);
    return Length(pace) <= kStandingMetresPerSecond || Within(way, pace, ContextPrompt::kFacingCosine);
}

// Held off a moment by what stands in her way at a doorway, or with its door swinging shut between them, she is
// neither told to step up nor offered the talk, yet she is still coming up to them.
bool StillComesUpTo(const char_controller& player, const SceneObject& npc) {
    const Vec3 way = Flat(npc.Position() - player.Owner().Position());
    return Length(way) <= ContextPrompt::kStepUpHintMetres && ComesUpTo(player, npc);
}

// Villagers out and about call out to her as she comes near; a stroller passing does not, nor anyone on the way home at
// the end of their day: they are waited on only once she comes up to them.
bool CallsOut(const SceneObject& talkTrigger) {
    const auto* villager = talkTrigger.Get<NPC_Character>();
    const auto* trigger = talkTrigger.Get<DialogueTrigger>();
    return villager && villager->nav && !villager->nav->HomeBound() && trigger && !trigger->bark.empty();
}

// Only looked at, from across a room or where she stood as the game began, she is not kept: only walked up to, or
// stood before with the talk offered.
bool WalksTowards(const char_controller& player, const SceneObject& npc) {
    const Vec3 way = Flat(npc.Position() - player.Owner().Position());
    const Vec3 pace = Flat(player.rigidbody->velocity);
    return Length(pace) > kStandingMetresPerSecond && Within(way, pace, ContextPrompt::kFacingCosine);
}

bool HeadsFor(const char_controller& player, const SceneObject& npc) {
    return WalksTowards(player, npc) || player.prompt->TalkOffer() == &npc;
}

void KeepIfComing(const char_controller& player, SceneObject& talkTrigger) {
    auto* villager = talkTrigger.Get<NPC_Character>();
    if (villager && ComesUpTo(player, talkTrigger) && HeadsFor(player, talkTrigger))
        villager->KeepForTalk(WalksTowards(player, talkTrigger));
}

void SteppedUpTo(SceneObject& talkTrigger) {
    if (auto* villager = talkTrigger.Get<NPC_Character>()) return villager->PlayerSteppedUp();
    if (auto* stroller = talkTrigger.GetInParents<SimpleNPCNav>()) stroller->PlayerSteppedUp();
}

void AskToWait(SceneObject& talkTrigger, bool wait) {
    if (auto* villager = talkTrigger.Get<NPC_Character>())
        return wait ? villager->WaitForPlayer() : villager->StopWaiting();
    if (auto* stroller = talkTrigger.GetInParents<SimpleNPCNav>())
        wait ? stroller->WaitForPlayer() : stroller->StopWaiting();
}

}  // namespace

void NPCManager::OnCreate() {
    for (NPC_Character* npc : Owner().GetAllInChildren<NPC_Character>(Inactive::Include)) {
        characters.push_back(npc);
        npcNames.emplace(npc->character, npc);
    }
}

void NPCManager::OnFrame() {
    HoldOffered();
    HoldNoticed();
    HoldCalled();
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

void NPCManager::HoldOffered() {
    const char_controller* player = MireloGlobal::player();
    const ContextPrompt* prompt = player ? player->prompt.Get() : nullptr;
    SceneObject* near = prompt ? prompt->TalkOfferOrNearly() : nullptr;
    if (!near && offered && WaitsNow(*offered) && StillComesUpTo(*player, *offered)) near = offered.Get();
    // Once waiting, they wait while their prompt shows, though she overshot and has them at her elbow.
    const bool stillOffered = near && near == offered && near == prompt->TalkOffer() && WaitsNow(*near);
    SceneObject* now = near && (stillOffered || ComesUpTo(*player, *near)) ? near : nullptr;
    if (now) offeredAt = Time::Now();
    const bool inAGap = !near && offered && WaitsNow(*offered) && Time::Now() - offeredAt < kOfferGapSeconds;
    if (inAGap) return;
    if (now != offered.Get()) {
        if (offered) AskToWait(*offered, false);
        offered = now;
    }
    // Also one who sets off while she stands before them.
    if (now) AskToWait(*now, true);
    if (now) KeepIfComing(*player, *now);
    // Offered from where she stopped for her, one waiting waits anew only once she has come up to them.
    if (now && now == prompt->TalkOffer() && prompt->UpTo(*now)) SteppedUpTo(*now);
}

// They wait once she turns to them or heads their way, from as far as they notice her and call out: by the time she is
// near enough to be offered the talk they would have walked off. Once offered, the wait is the one for anyone she comes
// up to.
void NPCManager::HoldNoticed() {
    const char_controller* player = MireloGlobal::player();
    const Ref<DialogueTrigger> near = proximity ? proximity->Current() : nullptr;
    // Through a floor or a wall she cannot even see them, and coming up to them is a long way round.
    SceneObject* now =
        player && player->prompt && near && CallsOut(near->Owner()) && player->prompt->CanGoUpTo(near->Owner())
            ? &near->Owner()
            : nullptr;
    if (now != noticed.Get()) {
        if (noticed && noticed != offered) AskToWait(*noticed, false);
        noticed = now;
    }
    if (!noticed || noticed == offered) return;
    // A wait begun runs its course, though she turns away again.
    if (WaitsNow(*noticed) || ComesUpTo(*player, *noticed)) AskToWait(*noticed, true);
    KeepIfComing(*player, *noticed);
}

bool NPCManager::WaitsNow(const SceneObject& talkTrigger) {
    if (const auto* villager = talkTrigger.Get<NPC_Character>()) return villager->WaitingForPlayer();
    const auto* stroller = talkTrigger.GetInParents<SimpleNPCNav>();
    return stroller && stroller->WaitingForPlayer();
}

void NPCManager::HoldCalled() {
    if (!called || called == offered || called == noticed) return;
    AskToWait(*called, true);
    if (!WaitsNow(*called)) called = nullptr;
}

void NPCManager::HoldFor(SceneObject& talkTrigger) {
    if (auto* villager = talkTrigger.Get<NPC_Character>()) {
        villager->CallOver();
    } else if (auto* stroller = talkTrigger.GetInParents<SimpleNPCNav>()) {
        stroller->CallOver();
    }
    if (const Ref<NPCManager> manager = MireloGlobal::npc(); manager && WaitsNow(talkTrigger))
        manager->called = &talkTrigger;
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
