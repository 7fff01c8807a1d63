#pragma once

#include "engine/math/math.h"

namespace mirelo::kit {

inline constexpr Color kCream = Color::Hex(0xfff0dc);
inline constexpr Color kPaper = Color::Hex(0xfffcf6);
inline constexpr Color kSand = Color::Hex(0xf5ddc2);
inline constexpr Color kInk = Color::Hex(0x3a2b3f);
inline constexpr Color kSoftInk = Color::Hex(0x7d5c84);
inline constexpr Color kRose = Color::Hex(0xe97f98);
inline constexpr Color kBlossom = Color::Hex(0xffb7d0);
inline constexpr Color kLilac = Color::Hex(0xc9b0f0);
inline constexpr Color kMint = Color::Hex(0x86d5c5);
inline constexpr Color kButter = Color::Hex(0xffe27a);
inline constexpr Color kShadow = Color::Hex(0x5a3a78, 0.28f);

// In canvas units.
inline constexpr float kTitleSize = 52;
inline constexpr float kTextSize = 34;
inline constexpr float kSmallSize = 27;
inline constexpr float kRowHeight = 84;
inline constexpr float kIconSize = 56;
inline constexpr float kGap = 16;
inline constexpr float kScreenMargin = 36;
inline constexpr float kFooterLift = 12;  // a screen's footer above the bottom edge
/// The least width and height of a thing to tap: a fingertip on a phone held sideways, 80 of its 1080.
inline constexpr float kFingertip = 80;

/// Sort orders of canvases.
namespace Order {
inline constexpr int WorldMarkers = 0;
inline constexpr int Hud = 10;
inline constexpr int Activity = 20;
inline constexpr int Talk = 30;
inline constexpr int Menu = 40;
inline constexpr int Pause = 50;
inline constexpr int Dialog = 60;
inline constexpr int Dark = 65;  ///< the screen faded to dark, under the notices that still tell of it
inline constexpr int Alert = 70;
inline constexpr int Fade = 80;
}  // namespace Order

}  // namespace mirelo::kit
