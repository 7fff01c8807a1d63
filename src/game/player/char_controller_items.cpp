// The player with potions and the inventory.

#include "engine/animation/interaction_system.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "game/animals/care/potion_effect.h"
#include "game/animals/kitty_ai.h"
#include "game/input_action.h"
#include "game/items/inventory/inv_controller.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/player/context_prompt.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {

SceneObject* char_controller::TryPotion(const Item& item) {
    SceneObject* animal = nullptr;
    // A bottle that did not come out would leave the player wondering why nothing happened.
    if (ToyShown()) {
        ShowAlert("Put your toy away to use a potion");
    } else if (!TeamMenuShown() && !tiny) {
        animal = ReadyPotion(item);
    }
    if (InventoryOpen()) ToggleInventory();
    return animal;
}

SceneObject* char_controller::ReadyPotion(const Item& item) {
    if (!m_Holding) {
        // An animal the prompt names already is offered the spray next: walking up is said only with none in reach.
        const bool animalOffered = prompt && prompt->currentTarget && prompt->currentTarget->tag == tag::kAnimal;
        PotionSpawn(item);
        // The one on her head is out of the spray's way; she might wait for it to take.
        if (!animalOffered && inputs)
            inputs->HintToWalkUp(Translate(m_Stored_1 ? "Walk up to an animal on the ground to use the potion on it"
                                                      : "Walk up to an animal to use the potion on it"),
                                 false);
        return nullptr;
    }
    const kitty_AI* animal = HeldAnimal();
    if (!animal) {
        ShowAlert("Put down what you hold to use a potion");
        return nullptr;
    }
    holdingOverhead ? Throw_Overhead() : Drop_Immediate();
    UsePotionImmediate(item);
    return &animal->Owner();
}

SceneObject& char_controller::TakeOutBottle(const Item& item) {
    EndPotion();
    potionItem = std::make_shared<Item>(item);
    potionObject = item.itemModel.Instantiate(&Owner());
    potionObject->SetPosition(m_Holdpoint->Position());
    potionObject->SetLocalRotation(Euler(PotionEffect::kHeldEuler));
    return *potionObject;
}

void char_controller::PotionSpawn(const Item& m_target) {
    if (auto* grip = TakeOutBottle(m_target).GetInChildren<InteractionObject>())
        for (const Effector hand : {Effector::LeftHand, Effector::RightHand}) int_sys->StartInteraction(hand, *grip);
    BendElbows(1);
}

void char_controller::UsePotion(SceneObject& target) {
    potionObject->Require<PotionEffect>().Spray(*potionItem, target);
}

void char_controller::UsePotionImmediate(const Item& m_target) {
    if (const auto* effect = TakeOutBottle(m_target).Get<PotionEffect>()) effect->OnUse.Raise();
    EndPotion();
}

void char_controller::EndPotion() {
    potionTarget = nullptr;
    ResetElbows();
    if (potionObject) Destroy(*potionObject);
    potionObject = nullptr;
}

bool char_controller::InventoryOpen() const {
    const InventorySwitcher* inventory = MireloGlobal::inventory();
    return inventory && inventory->inventoryActive;
}

void char_controller::ToggleInventory() {
    InventorySwitcher* inventory = MireloGlobal::inventory();
    if (!inventory || Time::Scale() == 0 || (paused && !InventoryOpen() && !FurnitureCursorOn())) return;
    if (InventoryOpen()) {
        inventory->CloseInventory();
        // On a pad, the button that chose an item would also make a mount jump.
        Use<Input>().Consume(InputAction::Jump);
        UnPause();
        return Time::SetScale(1);
    }
    if (m_House) {
        inventory->currentControl = inventory->furnControl;
    } else if (inventory->currentControl == inventory->furnControl) {
        inventory->currentControl = inventory->potionControl;
    }
    inventory->OpenInventory();
    Pause();
    Time::SetScale(screen_time::kInventory);
}

}  // namespace mirelo
