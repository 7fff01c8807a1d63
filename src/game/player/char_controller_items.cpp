// The player with potions and the inventory.

#include "game/items/inventory/inv_controller.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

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
    constexpr float kInventoryTimeScale = 0.9999f;
    InventorySwitcher* inventory = MireloGlobal::inventory();
    if (!inventory || Time::Scale() == 0 || (paused && !InventoryOpen() && !FurnitureCursorOn())) return;
    if (InventoryOpen()) {
        inventory->CloseInventory();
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
    Time::SetScale(kInventoryTimeScale);
}

}  // namespace mirelo
