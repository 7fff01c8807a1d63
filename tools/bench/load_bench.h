#pragma once

#include <string>

namespace mirelo {

/// Assets are kept for the life of a process, so `LoadWorld` starts this program again with this option, a data folder
/// and a quality level.
inline constexpr const char* kLoadOnceOption = "--load-once";

/// Starts the game, continues the folder's save, and leaves the figures for `LoadWorld` beside it.
void LoadOnce(const std::string& dataFolder, int quality);

}  // namespace mirelo
