// The bridge's operations on animals.

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/animals/animal_manager.h"
#include "game/people/npcs/npc_manager.h"
#include "game/player/char_controller.h"
#include "game/shell/dialogue_bridge.h"

namespace mirelo {
namespace {

// Turns the kind written in a conversation into the enum. A name that does not parse is logged and
// comes back as an empty optional, which both callers have to cope with.
std::optional<kitty_AI::Animal_Type> KindNamed(const std::string& type) {
    const auto kind = kitty_AI::ParseType(type);
    if (!kind) LogError("There is no kind of animal \"{}\"", type);
    return kind;
}

}  // namespace

bool DialogueBridge::HaveAnimal(const std::string& name) {
    // An empty slot matches nothing. Part of a name is enough and case is ignored.
    const auto matches = [&name](const SceneObject* animal) {
        return animal && ContainsIgnoringCase(animal->name, name);
    };
    return matches(player->m_Holding) || matches(player->m_Stored_1);
}

bool DialogueBridge::HaveAnimalType(const std::string& type) {
    const auto kind = KindNamed(type);
    const kitty_AI* held = player->HeldAnimal();
    // An unknown kind gives false here without its own check, since an empty optional equals no
    // value.
    return held && held->m_Type == kind;
}

bool DialogueBridge::AnimalInCafe(const std::string& name) {
    return player->animals->CheckAnimalTeam(name, kitty_AI::Animal_Team::Cafe);
}

bool DialogueBridge::AnimalTypeCafe(const std::string& type) {
    const auto kind = KindNamed(type);
    // Here the optional is dereferenced, so an unknown kind must stop the expression first.
    return kind && player->animals->CheckTypeTeam(*kind, kitty_AI::Animal_Team::Cafe);
}

void DialogueBridge::TurnInAnimal() {
    // Needs a current conversation partner, as currentTalking is dereferenced.
    player->TurnInAnimal(*npcManager->currentTalking);
}

}  // namespace mirelo
