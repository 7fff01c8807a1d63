#pragma once

#include "game/shell/hud/ui_control.h"

// Sets of control modes for the HUD's prompts.
namespace mirelo::hud {

using enum ControlMode;

inline constexpr ControlMode kAlways = UIControl::kEveryMode;
inline constexpr ControlMode kHoldingAnimal = HoldSmall | HoldBig;
inline constexpr ControlMode kHoldingThing = HoldThrow | HoldPour | HoldUse;
inline constexpr ControlMode kHolding = kHoldingAnimal | kHoldingThing;

// Tags of the prompts that the furniture cursor shows and hides.
inline constexpr const char* kWithPiece = "WithPiece";
inline constexpr const char* kWithoutPiece = "WithoutPiece";

/// One thing that the player can do, and in which modes.
struct Action {
    const char* name;
    const char* field;
    const char* icon;
    ControlMode include = kAlways;
    ControlMode exclude = Furniture;
    const char* tag = kUntagged;
};

inline void LimitToModes(UIControl& prompt, const Action& action) {
    prompt.includeFlags = action.include;
    prompt.excludeFlags = action.exclude;
    prompt.Owner().tag = action.tag;
}

}  // namespace mirelo::hud
