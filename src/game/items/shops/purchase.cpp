#include "game/items/shops/purchase.h"

#include "engine/dialogue/alerts.h"
#include "game/items/item.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

bool CheckMoney(const Item& item) {
    if (DialogueBridge::Money() >= item.price) return true;
    ShowAlert("Not enough moneys");
    PlayInterfaceSound("Error");
    return false;
}

void Pay(const Item& item) {
    MireloGlobal::lua()->AddRemoveMoney(-item.price);
}

bool CarriedConfirm::Settled() {
    if (Time::RealNow() >= quietUntil) return true;
    Begin();
    return false;
}

}  // namespace mirelo
