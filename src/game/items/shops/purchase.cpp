#include "game/items/shops/purchase.h"

#include "engine/dialogue/alerts.h"
#include "game/items/item.h"
#include "game/items/screens/new_item_display.h"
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

void TellBought(const Item& item) {
    NewItemDisplay* display = MireloGlobal::newItem();
    if (!display) return;
    Item one = item;
    one.itemValue = 1;
    display->NewItem(one, item.itemType == ItemType::Recipe    ? "In your cookbook"
                          : item.itemType == ItemType::Clothes ? "In your Wardrobe"
                                                               : "In your Bag");
}

bool CarriedConfirm::Settled() {
    if (Time::RealNow() >= quietUntil) return true;
    Begin();
    return false;
}

}  // namespace mirelo
