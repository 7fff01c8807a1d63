#pragma once

namespace mirelo {

struct Item;

// What the three kinds of shop share.

/// How fast the camera turns to a shop's own view.
inline constexpr float kShopTurnDegreesPerSecond = 140;

/// Whether the purse holds the price; when it does not, the player is told.
bool CheckMoney(const Item& item);
void Pay(const Item& item);

}  // namespace mirelo
