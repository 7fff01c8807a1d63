#pragma once

namespace mirelo {

/// A time scale just below 1 marks a screen as open: the world runs on, but the camera and walking stand still.
/// Screens differ only in how little they slow the world; 0 is the pause menu and 1 free play.
namespace screen_time {

inline constexpr float kMenu = 0.99f;     ///< The title menu, creator, team menu, world view and grid screens.
inline constexpr float kNotice = 0.999f;  ///< Notices, the cookbook, the furniture editor and the switched inventory.
inline constexpr float kInventory = 0.9999f;

}  // namespace screen_time

}  // namespace mirelo
