#pragma once

namespace mirelo {

struct World;

/// "Furniture Cursor" with its editors, and the savers of the furniture. It comes after the house, the HUD, the pause
/// menu and the creator.
void AddFurnitureMode(World& world);

}  // namespace mirelo
