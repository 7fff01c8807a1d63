#pragma once

namespace mirelo {

struct World;

/// The player's grids with the inventory screen, and the pop-ups. Areas that use items wire themselves after this.
void AddItems(World& world);
/// The screens of the five daily shops, under "Shops".
void AddDailyShops(World& world);
/// The two walk-in shops and Oliver's counter. It needs the townsfolk.
void AddShopDisplays(World& world);
void AddStorageChest(World& world);

}  // namespace mirelo
