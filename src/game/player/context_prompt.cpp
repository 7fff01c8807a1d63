#include "game/player/context_prompt.h"

#include "engine/dialogue/localization.h"
#include "engine/physics/collider.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/toys/toy_control.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/player/char_controller.h"
#include "game/player/use_object.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

constexpr const char* kPickUpLabel = "Pick up";
constexpr const char* kTalkToLabel = "Talk to {name}";
constexpr std::string_view kNameMark = "{name}";
constexpr float kOverTheHeadMetres = 1.1f;  // from a toy in the hand

}  // namespace

void ContextPrompt::OnCreate() {
    player = Owner().GetInParents<char_controller>();
}

void ContextPrompt::OnPhysicsStep() {
    playerAvailable = !player->m_Holding && !player->paused && !player->Mounted();
    talkAvailable = !player->paused;
    if (player->ToyShown() && !player->toyControl->promptLabel.empty())
        SetTarget(*player->toyControl->equippedObject, player->toyControl->promptLabel, true);
    if (UIFollow) {
        UIFollow->worldOffset = player->tiny ? Vec3() : worldOffset;
        if (player->ToyShown() && currentTarget && currentTarget->IsWithin(*player->toyControl->hand))
            UIFollow->worldOffset = kUp * kOverTheHeadMetres;
        UIFollow->SetTransform(player->currentPetting ? nullptr : currentTarget.Get());
    }
    if (talkPrompt) talkPrompt->SetTransform(currentTalk);
    currentTarget = nullptr;
    currentTalk = nullptr;
    frameFirst = true;
    useAnimal = false;
}

void ContextPrompt::OnTriggerStay(Collider& other) {
    if (!frameFirst) return;
    SceneObject& thing = other.Owner();
    if (player->HoldsAnimalInArms() && thing.tag == tag::kUseAnimal) {
        useAnimal = OfferUse(thing);
    } else if (thing.tag == tag::kNpc) {
        if (talkAvailable && !player->tiny) TalkTarget(thing);
    } else if (playerAvailable && !player->ToyShown() && !player->inNPCTrigger) {
        // Right beside someone the grab button does nothing, so a cat at their feet must not take the prompt.
        OfferToFreeHands(thing);
    }
}

void ContextPrompt::OfferToFreeHands(SceneObject& thing) {
    if (thing.tag == tag::kAnimal) {
        OfferAnimal(thing);
    } else if (thing.tag == tag::kFood) {
        if (player->tiny) OfferFood(thing);
    } else if (thing.tag == tag::kGrabObject) {
        SetTarget(thing, kPickUpLabel, true);
    } else if (thing.tag == tag::kFurniture || thing.tag == tag::kUseObject || thing.tag == tag::kTinyUseObject) {
        if (!player->sitting || player->tiny) OfferUse(thing);  // from a seat the button would be refused
    }
}

void ContextPrompt::OfferAnimal(SceneObject& thing) {
    const kitty_AI* animal = thing.Get<kitty_AI>();
    // One on the player's own head is taken down with another button.
    if (!animal || &thing == player->m_Stored_1) return;
    if (player->potionObject) {
        SetTarget(thing, "Use Potion On", true);
    } else if (!player->tiny && !animal->DisablePickup) {
        SetTarget(thing, Translate(kPickUpLabel) + " " + animal->animalName, false);
    }
}

void ContextPrompt::OfferFood(SceneObject& thing) {
    const auto* piece = thing.GetInParents<IngredientObject>();
    if (!piece || piece->hideName) {
        SetTarget(thing, kPickUpLabel, true);
    } else if (piece->canPickUp) {
        SetTarget(thing, Translate(kPickUpLabel) + " " + Translate(piece->niceName), false);
    }
}

bool ContextPrompt::OfferUse(SceneObject& thing) {
    const UseObject* usable = thing.Get<UseObject>();
    if (!usable || usable->promptLabel.empty() || usable->inUse || !usable->Enabled()) return false;
    SetTarget(thing, usable->promptLabel, usable->localizeLabel);
    return true;
}

void ContextPrompt::SetTarget(SceneObject& target, const std::string& label, bool localize) {
    currentTarget = target;
    frameFirst = false;
    if (uiControl && uiControl->displayName != label) uiControl->SetLabel(label, localize);
}

void ContextPrompt::TalkTarget(SceneObject& npc) {
    currentTarget = nullptr;
    currentTalk = npc;
    frameFirst = false;
    if (talkPrompt) talkPrompt->SetTransform(&npc);
    NameTalkTarget(npc);
}

// A newcomer learns the names from Kiva, and looks for them in the square.
void ContextPrompt::NameTalkTarget(SceneObject& npc) {
    const NPC_Character* character = npc.Parent() ? npc.Parent()->GetInChildren<NPC_Character>() : nullptr;
    if (!talkControl || !character || character->character.empty()) return;
    std::string label = Translate(kTalkToLabel);
    if (const auto mark = label.find(kNameMark); mark != std::string::npos)
        label.replace(mark, kNameMark.size(), character->character);
    if (talkControl->displayName != label) talkControl->SetLabel(label, false);
}

}  // namespace mirelo
