/*
 * Decides at each moment which button prompts make sense, by asking small yes-or-no questions of
 * the player, the camera, the furniture cursor and the kitchen. The tables in hud.cpp name these
 * functions as the `offered` condition of an action, so each takes the player even where it reads
 * only MireloGlobal. LimitToModes then gives a prompt its mode flags and hands the condition to
 * the scene's HudDriver. Several conditions are built from others and lean on their null checks,
 * so the order inside them matters.
 */
#include "content/hud/modes.h"

#include "content/kit/theme.h"
#include "engine/scene/scene.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/toys/toy.h"
#include "game/animals/toys/toy_control.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/cooking/stations/pour_aim.h"
#include "game/input_action.h"
#include "game/items/house/my_cursor.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/shell/hud/sprint_lamp.h"
#include "game/shell/mirelo_global.h"

namespace mirelo::hud {

// Petting under way counts by itself, so the prompt doesn't depend on AnimalToPet still finding an
// animal once she has begun.
bool CanPet(const char_controller& player) {
    return player.currentPetting || player.AnimalToPet();
}

bool HasToy(const char_controller& player) {
    return player.EquippedToy() && !player.sitting && !player.potionObject;
}

// HasToy has to come first: it is what proves EquippedToy() is not null before `toggle` is read.
bool ToyStaysOut(const char_controller& player) {
    return HasToy(player) && player.ToyShown() && player.EquippedToy()->toggle;
}

// Splits HasToy in two with ToyStaysOut, so the one UseToy key is never offered as both "Toy" and
// "Put Toy Away". A toy that is shown but has no `toggle` stays on this side.
bool ToyCanComeOut(const char_controller& player) {
    return HasToy(player) && !ToyStaysOut(player);
}

bool ThrowsToy(const char_controller& player) {
    return HasToy(player) && player.ToyShown() && player.toyControl->promptLabel == kThrowPrompt;
}

bool HandsFreeOfToys(const char_controller& player) {
    return HandsFree(player) && !ThrowsToy(player);
}

// Without a camera the answer is yes; either flag alone is enough to hold the view.
bool ViewTurns(const char_controller&) {
    const my_Cam* cam = MireloGlobal::cam();
    return !cam || !(cam->freezeAngle || cam->fixedCam);
}

bool Tugging(const char_controller& player) {
    return player.toyControl && player.toyControl->tugowar;
}

bool NobodyBeside(const char_controller& player) {
    return !player.BesideSomeone();
}

bool HeadIsFree(const char_controller& player) {
    return !player.m_Stored_1;
}

// A bottle in hand wins over the animal on her head, as both would use the Store key.
bool WearsAnimal(const char_controller& player) {
    return player.m_Stored_1 && !player.potionObject;
}

bool HoldsBottle(const char_controller& player) {
    return static_cast<bool>(player.potionObject);
}

// Only a held thing with a PourAim that has no target gives no. Once pouring has begun the answer
// stays yes, even if that target is lost.
bool PourLands(const char_controller& player) {
    if (player.pickupOverHead->pouring || !player.pickupObj) return true;
    const PourAim* aim = player.pickupObj->Owner().Get<PourAim>();
    return !aim || aim->HasTarget();
}

bool MountInReach(const char_controller& player) {
    return player.m_Rider->CanMount();
}

bool MountHasGears(const char_controller& player) {
    return player.m_Rider->Montura && player.m_Rider->Montura->animal;
}

// Sitting and paused together stand for being in bed; sitting alone, as on a chair, does not.
bool OutOfBed(const char_controller& player) {
    return !(player.sitting && player.paused);
}

bool OnHerFeet(const char_controller& player) {
    return !player.sitting || player.tiny;
}

bool Whisking(const char_controller&) {
    return FoodMixer::Whisking() != nullptr;
}

// OutOfBed still matters beside OnHerFeet: tiny, sitting and paused, she passes OnHerFeet but not
// OutOfBed.
bool HandsFree(const char_controller& player) {
    return OutOfBed(player) && OnHerFeet(player) && !Whisking(player);
}

bool CanJump(const char_controller& player) {
    return OnHerFeet(player) && !Whisking(player);
}

bool CanSprint(const char_controller& player) {
    return OutOfBed(player) && !Whisking(player);
}

bool MountCarriesAnimal(const char_controller& player) {
    return player.Riding() && player.mountKitty && player.mountKitty->m_Stored && !player.m_Holding;
}

// Needs `m_Stored` empty where MountCarriesAnimal needs it filled, so the Grab button never offers
// both.
bool MountTakesPassenger(const char_controller& player) {
    return player.Riding() && player.mountKitty && !player.mountKitty->m_Stored && player.HoldsAnimalInArms();
}

bool CanDecorate(const char_controller& player) {
    return OutOfBed(player) && !MountInReach(player) && !player.CantFurnitureTransition();
}

bool SteersCursor(const char_controller& player) {
    const my_cursor* cursor = MireloGlobal::furniture();
    return player.FurnitureCursorOn() && !player.InventoryOpen() && cursor && !cursor->EditorShown();
}

bool CanDressRooms(const char_controller&) {
    const my_cursor* cursor = MireloGlobal::furniture();
    return cursor && cursor->CanDressRooms();
}

bool CanTakeFurniture(const char_controller&) {
    const my_cursor* cursor = MireloGlobal::furniture();
    return cursor && cursor->CanTake();
}

// No FoodManager means no game to wait for, so the answer is yes; FollowsRecipe answers no in the
// same case.
bool PauseNotOnChecklist(const char_controller&) {
    const FoodManager* food = MireloGlobal::food();
    return !food || !food->playingGame;
}

bool CanOpenMenu(const char_controller& player) {
    return OutOfBed(player) && PauseNotOnChecklist(player);
}

bool FollowsRecipe(const char_controller&) {
    const FoodManager* food = MireloGlobal::food();
    return food && food->cookBook->recipeManager->playingGame;
}

// Without a condition, nothing is registered and only the flags and tag are set. AddHud makes the
// HudDriver before the prompts, as it is looked up here.
void LimitToModes(UIControl& prompt, const Action& action) {
    prompt.includeFlags = action.include;
    prompt.excludeFlags = action.exclude;
    prompt.Owner().tag = action.tag;
    if (action.offered)
        prompt.Owner().GetScene().Require<HudDriver>().offers.push_back({prompt.Owner(), action.offered});
}

// Goes by the label's text too, so rewording "Put Down" in the table would cost that prompt its
// PutDownPrompt.
bool SetsDownLoad(const Action& action) {
    return std::string_view(action.name) == InputAction::Store && std::string_view(action.field) == "Put Down";
}

// The label is compared as well because "Change Pace" in the saddle shares the Speed action and
// must get no lamp.
void LightWhileSprinting(UIControl& prompt, const Action& action) {
    if (std::string_view(action.name) != InputAction::Speed || std::string_view(action.field) != "Sprint") return;
    auto& lamp = prompt.Owner().Add<SprintLamp>();
    lamp.prompt = prompt;
    lamp.lit = kit::kButter;
}

}  // namespace mirelo::hud
