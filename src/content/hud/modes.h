#pragma once

#include "game/shell/hud/hud_driver.h"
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
    HudDriver::Offer::Test offered = nullptr;

    /// Its prompt shows only while the test also holds.
    constexpr Action When(HudDriver::Offer::Test test) const {
        return {name, field, icon, include, exclude, tag, test};
    }
};

bool CanPet(const char_controller& player);
bool HasToy(const char_controller& player);
/// A toy that stays out until its button is pressed again, and is out: while it is, the grab button is the toy's.
bool ToyStaysOut(const char_controller& player);
bool ToyCanComeOut(const char_controller& player);
/// A toy out in hand that the grab button throws: on touch that button says so, not only the prompt by the toy.
bool ThrowsToy(const char_controller& player);
/// The grab button only uses, with nothing in hand that it would throw instead.
bool HandsFreeOfToys(const char_controller& player);
/// A tug of war with an animal over the toy.
bool Tugging(const char_controller& player);
/// Right beside someone the grab button neither puts down nor throws: it is left for talking.
bool NobodyBeside(const char_controller& player);
bool HeadIsFree(const char_controller& player);
bool WearsAnimal(const char_controller& player);
bool HoldsBottle(const char_controller& player);
/// A kitchen jar offers to pour only where its stream would land in a vessel that wants it.
bool PourLands(const char_controller& player);
bool MountInReach(const char_controller& player);
bool MountHasGears(const char_controller& player);
/// Lying in bed holds the player still, so that no menu opens, nor running or using, until she is up.
bool OutOfBed(const char_controller& player);
/// Not seated nor lying down: the jump button jumps, where seated it gets her up.
bool OnHerFeet(const char_controller& player);
/// Seated, her hands reach nothing, so the grab button has nothing to do; in bed she is held still besides; at the
/// mixer she stands still while the whisk takes every press.
bool HandsFree(const char_controller& player);
/// The mixer's dial is up: the jump button pushes the whisk, and the buttons that move her or use things do nothing.
bool Whisking(const char_controller& player);
/// On her feet, free to jump or run: not in bed, and not while she stands whisking.
bool CanJump(const char_controller& player);
bool CanSprint(const char_controller& player);
/// An animal rides on the mount's head, for empty hands to take down.
bool MountCarriesAnimal(const char_controller& player);
/// An animal in the arms of a rider whose mount has nothing on its head: the grab button seats it there.
bool MountTakesPassenger(const char_controller& player);
bool CanDecorate(const char_controller& player);
/// The view turns to the mouse, stick or drag: not while it holds one angle, as inside a walk-in shop.
bool ViewTurns(const char_controller& player);
/// The furniture cursor is out and free to steer: no screen lies over it.
bool SteersCursor(const char_controller& player);
bool CanDressRooms(const char_controller& player);
/// A piece is under the furniture cursor, for the grab button to take.
bool CanTakeFurniture(const char_controller& player);
/// The HUD's "Menu" steps aside while a practice run's checklist shows the pause button as the way to stop.
bool PauseNotOnChecklist(const char_controller& player);
/// The pause menu, out of bed and off a practice run's checklist.
bool CanOpenMenu(const char_controller& player);
/// While a recipe from the book has instructions to show; practice has none.
bool FollowsRecipe(const char_controller& player);

void LimitToModes(UIControl& prompt, const Action& action);
/// The put-down of a load carried in both hands: its prompt names the station ahead that it would be set on.
bool SetsDownLoad(const Action& action);
/// The Sprint prompt is lit while sprinting is on, on every device; other prompts are left alone.
void LightWhileSprinting(UIControl& prompt, const Action& action);

}  // namespace mirelo::hud
