/*
 * Holds the names of the menu, loading and world scenes as constants, so that callers share one
 * spelling.
 */
#pragma once

namespace mirelo {

inline constexpr const char* kMainMenuScene = "Main Menu";
inline constexpr const char* kMainMenuSkipScene = "Main Menu Skip";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kLoadingMainMenuScene = "Loading Main Menu";
inline constexpr const char* kWorldScene = "New Terrain Scene";

}  // namespace mirelo
