#pragma once

namespace mirelo {

struct PlayOptions;

/// Starts the game, runs every file of the scripts' `lib` folder and then the script. Reports a failure itself.
bool PlayScript(const PlayOptions& options);

}  // namespace mirelo
