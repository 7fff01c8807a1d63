#include "game/cooking/sales/carried_dish.h"

#include "game/people/npcs/npc_nav.h"

namespace mirelo {

void CarriedDish::OnFrame() {
    const std::string place = carrier ? carrier->currentLocation : std::string{};
    if (carrier && place == eatsAt) sat = true;
    // Between the counter and her seat, she carries it still.
    const bool held = carrier && (place == eatsAt || (!sat && (place.empty() || place == counterPlace)));
    if (!held) return Destroy(Owner());
    // Level whichever way her hand swings, as one carries a plate.
    Owner().SetRotation(carrier->Owner().Rotation());
}

}  // namespace mirelo
