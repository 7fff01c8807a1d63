#pragma once

namespace mirelo {

struct World;

/// The pause menus, the options, the autosave and the savers of the player and the clock. The cooking pause menu's
/// column is the object "Cooking Pause Buttons".
void AddPauseMenu(World& world);

}  // namespace mirelo
