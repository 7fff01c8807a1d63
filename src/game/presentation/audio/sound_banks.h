#pragma once

#include <string_view>

#include "game/presentation/audio/scriptable_sounds.h"

namespace mirelo {

/// A bank of assets/banks by name, such as "Interface" or "Cat". It lasts as long as the game runs. Throws when there
/// is none.
ScriptableSounds& SoundBank(std::string_view name);

/// Plays the next clip of a list of the bank "Interface", such as "Confirm". It needs no object and outlasts its scene.
void PlayInterfaceSound(std::string_view listName);

}  // namespace mirelo
