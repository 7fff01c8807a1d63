#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/script/script_value.h"

namespace mirelo {

class char_controller;
class FoodCookbook;
class Inventory;
class InventoryStore;
class InventorySwitcher;
class NewItemDisplay;
class NPCManager;
class PickUpItem;
class ReactiveAudio;
struct DialogueDatabase;
struct Item;

/// The dialogue variable that holds the player's money, a float.
inline constexpr const char* kPlayerMoney = "PlayerMoney";

/// What conversations can ask of the game and do to it. Its Lua functions exist while it is enabled.
class DialogueBridge : public Component {
public:
    bool debug = false;
    Ref<char_controller> player;
    Ref<InventorySwitcher> inventoryManager;
    Ref<FoodCookbook> cookbook;
    Ref<SceneObject> furnitureParent;
    /// Optional, below `furnitureParent`: what stands here is outdoors, and no one counts it as in the café.
    Ref<SceneObject> outdoorFurniture;
    Ref<InventoryStore> generalStore;
    Ref<InventoryStore> potionStore;
    Ref<InventoryStore> flowerStore;
    Ref<InventoryStore> oliverStore;
    Ref<InventoryStore> clothesStore;
    Ref<NPCManager> npcManager;
    Ref<ReactiveAudio> sound;

    // Money, which may go below zero

    static float Money();
    void AddRemoveMoney(float amount);
    void AddRemoveMoneySilent(float amount);
    /// A sale's money, which the line tells with the sale's card.
    void AddTakings(float amount);
    void GiveMunz();

    // Items

    bool PlayerHasItem(const std::string& itemName);
    void GiveItemToPlayer(const std::string& itemName);
    /// Without the pop-up.
    void GiveItemToPlayerSecret(const std::string& itemName);
    void GiveItems(const std::string& itemName, int num);
    void TakeItemFromPlayer(const std::string& itemName);
    void UsePotion(const std::string& potionName);
    /// "general", "potion", "flower", "oliver" or "clothes"; it opens once the conversation has had time to end.
    void OpenStore(const std::string& storeName);
    /// A shop has been asked for and is not open yet.
    bool StoreOpening() const { return storeOpening.Running(); }

    // Food and furniture

    void GiveRecipe(const std::string& recipeName);
    bool FreshFood(const std::string& recipeName);
    bool FreshFoodType(const std::string& typeName);
    bool FurnitureInCafe(const std::string& itemName);
    bool FurnitureTypeCafe(const std::string& typeName);
    /// Whether the bag holds furniture with that word in its name.
    bool FurnitureTypeBag(const std::string& typeName);
    /// Whether the yard has furniture with that word in its name: it stands outside the café.
    bool FurnitureTypeYard(const std::string& typeName);
    int ChairTypes();
    /// Whether the player is on her house's upper floor, where the bed is.
    static bool Upstairs();

    // Animals

    bool HaveAnimal(const std::string& name);
    bool HaveAnimalType(const std::string& type);
    bool AnimalInCafe(const std::string& name);
    bool AnimalTypeCafe(const std::string& type);
    void TurnInAnimal();

    // Quests

    void StartQuest(const std::string& quest);
    void AdvanceQuest(const std::string& quest, int entry);
    /// Whether only the last entry is left to do.
    bool TurnIn(const std::string& quest);

    /// A development aid: removes one doubled link from each entry that has any.
    static void FixDubs(DialogueDatabase& db);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<PickUpItem*> Furniture() const;
    void Log(const std::string& message) const;
    std::optional<Item> FindGift(const std::string& itemName) const;

    std::vector<std::string> registered;
    RoutineHandle storeOpening;
};

}  // namespace mirelo
