#pragma once

namespace mirelo {

struct World;

/// The clock, the purse, the prompts of each control mode and the touch controls. It comes after the clock and the
/// player. Later steps may add prompts to the objects "Prompts" (keys and pads) and "Touch Buttons".
void AddHud(World& world);

}  // namespace mirelo
