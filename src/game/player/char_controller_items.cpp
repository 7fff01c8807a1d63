// The player with potions and the inventory.

#include "game/player/char_controller.h"

namespace mirelo {

void char_controller::EndPotion() {
    potionTarget = nullptr;
    ResetElbows();
    if (potionObject) Destroy(*potionObject);
    potionObject = nullptr;
}

bool char_controller::InventoryOpen() const {
    return false;
}

}  // namespace mirelo
