/*
 * Offers the game's operations to conversations as Lua functions, and carries out those for money
 * and quests. OnEnable registers each function and notes its name, and OnDisable unregisters the
 * names noted. Bind makes a script function of a member function by reading its arguments by
 * position and type. Money and quest states are kept by the story and not here, so each operation
 * reads them anew.
 */
#include "game/shell/dialogue_bridge.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/items/screens/new_item_display.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kDevelopersGift = 10000;

// Whatever is not a float or an int is read as text, so an operation with a parameter of another
// type needs a branch here.
template <class T>
T Argument(const ScriptArgs& args, size_t index) {
    if constexpr (std::is_same_v<T, float>) {
        return args.Float(index);
    } else if constexpr (std::is_same_v<T, int>) {
        return args.Int(index);
    } else {
        return args.Text(index);
    }
}

/// An operation of the bridge as Lua calls it.
template <class Result, class... Parameters>
ScriptFunction Bind(DialogueBridge* bridge, Result (DialogueBridge::*operation)(Parameters...)) {
    // The function holds a bare pointer to the bridge, so it must be unregistered before the
    // bridge goes.
    const auto call = [=](const ScriptArgs& args) {
        // The index sequence pairs each parameter with the argument at its place: GiveItems reads
        // Text(0) and Int(1). The decay makes a plain string of a `const std::string&`, so that
        // Argument returns a value.
        return [&]<size_t... Index>(std::index_sequence<Index...>) {
            return (bridge->*operation)(Argument<std::decay_t<Parameters>>(args, Index)...);
        }
        (std::index_sequence_for<Parameters...>());
    };
    // An operation that returns void has no value to hand back to Lua, so it is wrapped as a
    // procedure.
    if constexpr (std::is_void_v<Result>) {
        return Procedure(call);
    } else {
        return call;
    }
}

}  // namespace

void DialogueBridge::OnEnable() {
    const auto offer = [this](const char* name, auto operation) {
        Dialogue().scripts.RegisterFunction(registered.emplace_back(name), Bind(this, operation));
    };
    offer("PlayerHasItem", &DialogueBridge::PlayerHasItem);
    offer("GiveItemToPlayer", &DialogueBridge::GiveItemToPlayer);
    offer("TakeItemFromPlayer", &DialogueBridge::TakeItemFromPlayer);
    offer("GiveItems", &DialogueBridge::GiveItems);
    offer("UsePotion", &DialogueBridge::UsePotion);
    offer("OpenStore", &DialogueBridge::OpenStore);
    offer("AddRemoveMoney", &DialogueBridge::AddRemoveMoney);
    offer("GiveRecipe", &DialogueBridge::GiveRecipe);
    offer("FreshFood", &DialogueBridge::FreshFood);
    offer("FreshFoodType", &DialogueBridge::FreshFoodType);
    offer("FurnitureInCafe", &DialogueBridge::FurnitureInCafe);
    offer("FurnitureTypeCafe", &DialogueBridge::FurnitureTypeCafe);
    offer("FurnitureTypeBag", &DialogueBridge::FurnitureTypeBag);
    offer("FurnitureTypeYard", &DialogueBridge::FurnitureTypeYard);
    offer("ChairTypes", &DialogueBridge::ChairTypes);
    // Upstairs is static and so has no member pointer for Bind to take; it is wrapped by hand, but
    // its name is noted like the others.
    Dialogue().scripts.RegisterFunction(registered.emplace_back("Upstairs"),
                                        [](const ScriptArgs&) { return DialogueBridge::Upstairs(); });
    offer("AdvanceQuest", &DialogueBridge::AdvanceQuest);
    offer("StartQuest", &DialogueBridge::StartQuest);
    offer("HaveAnimal", &DialogueBridge::HaveAnimal);
    offer("HaveAnimalType", &DialogueBridge::HaveAnimalType);
    offer("AnimalInCafe", &DialogueBridge::AnimalInCafe);
    offer("AnimalTypeCafe", &DialogueBridge::AnimalTypeCafe);
    offer("TurnIn", &DialogueBridge::TurnIn);
    offer("TurnInAnimal", &DialogueBridge::TurnInAnimal);
}

void DialogueBridge::OnDisable() {
    // The exchange leaves the list empty, so that enabling the bridge again does not note the
    // names a second time.
    for (const std::string& name : std::exchange(registered, {})) Dialogue().scripts.UnregisterFunction(name);
}

void DialogueBridge::Log(const std::string& message) const {
    if (debug) LogDebug("{}", message);
}

float DialogueBridge::Money() {
    return Story().GetVariable(kPlayerMoney).AsFloat();
}

void DialogueBridge::AddRemoveMoney(float amount) {
    AddRemoveMoneySilent(amount);
    if (sound) sound->PlayOneShot(amount > 0 ? "Money Up" : "Money Down");
}

// Only the sound is left out here; the display is still told of the change.
void DialogueBridge::AddRemoveMoneySilent(float amount) {
    Story().SetVariable(kPlayerMoney, Money() + amount);
    if (NewItemDisplay* display = MireloGlobal::newItem()) display->AddRemoveMoney(amount);
}

void DialogueBridge::AddTakings(float amount) {
    Story().SetVariable(kPlayerMoney, Money() + amount);
    if (NewItemDisplay* display = MireloGlobal::newItem()) display->AddTakings(amount);
    if (sound) sound->PlayOneShot("Money Up");
}

void DialogueBridge::GiveMunz() {
    AddRemoveMoney(kDevelopersGift);
}

void DialogueBridge::StartQuest(const std::string& quest) {
    // A quest that is already under way or finished keeps its state when a conversation offers it
    // again.
    if (Story().GetQuestState(quest) != QuestState::Unassigned) return;
    Story().SetQuestState(quest, QuestState::Active);
    Story().SetEntryState(quest, 1, QuestState::Active);
}

void DialogueBridge::AdvanceQuest(const std::string& quest, int entry) {
    if (!quest.empty() && entry >= 0) Story().AdvanceEntry(quest, entry);
}

bool DialogueBridge::TurnIn(const std::string& quest) {
    // Entries are numbered from 1, so the count is also the number of the last one: a quest of
    // three entries can be turned in while entry 3 is active.
    return Story().GetQuestState(quest) == QuestState::Active &&
           Story().GetEntryState(quest, Story().EntryCount(quest)) == QuestState::Active;
}

void DialogueBridge::FixDubs(DialogueDatabase& db) {
    for (Conversation& conversation : db.conversations) {
        for (DialogueEntry& entry : conversation.entries) {
            std::optional<size_t> doubled;
            // Each pair is met in both orders, so it is logged twice and the last match counts.
            // For the links 4, 7, 4 `doubled` is first 2 and then 0, and the links left are 7, 4.
            for (size_t a = 0; a < entry.links.size(); ++a) {
                for (size_t b = 0; b < entry.links.size(); ++b) {
                    if (a == b || entry.links[a] != entry.links[b]) continue;
                    LogDebug("{0} AND {0}", conversation.entries[entry.links[a]].text);
                    doubled = b;
                }
            }
            // Erasing waits until the search is over, since it shifts the indices the loops go by.
            // An entry with three equal links needs two calls.
            if (doubled) entry.links.erase(entry.links.begin() + *doubled);
        }
    }
}

}  // namespace mirelo
