#pragma once

namespace mirelo {

class char_controller;
class ToyControl;
struct World;

/// Gives the player a toy holder, and teaches the item database to build the toys of assets/items/toys.lua.
ToyControl& AddToyHolder(char_controller& player);
/// The same, and using a toy in the bag equips it.
void AddToys(World& world);

}  // namespace mirelo
