/*
 * Brings the HUD up to date late in every frame: clock and money first, then the prompts of free
 * play, then those tied to a test on the player. It also passes device changes on to the hints and
 * announces once that play has begun.
 */
#include "game/shell/hud/hud_driver.h"

#include "engine/dialogue/dialogue_system.h"
#include "game/items/house/my_cursor.h"
#include "game/player/char_controller.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {

void HudDriver::OnFirstFrame() {
    Use<Input>().OnDeviceChanged.Listen(*hud, &ControlHUD::DetectController);
    // The event reports only later changes, so the present device is applied by hand.
    hud->DetectController();
}

void HudDriver::OnLateFrame() {
    if (TimeDateManager* clock = MireloGlobal::timeDate()) {
        clock->SetClock();
        clock->ShowMoney();
    }

    const char_controller* player = MireloGlobal::player();
    const bool recolouring = MireloGlobal::furniture() && MireloGlobal::furniture()->EditorShown();
    // A screen that has the interface to itself brings its own prompts, a toy in her hand or not.
    const bool playing =
        Time::Scale() == 1 && !Dialogue().IsConversationActive() && !recolouring && !MireloGlobal::UIReserved();
    for (SceneObject* object : playOnly) object->SetActive(playing);
    // Without a player no test is run and these prompts are hidden.
    for (const Offer& offer : offers) offer.prompt->SetActive(player && offer.holds(*player));
    // The exchange stands last so that playBegan is set only once all the other conditions hold;
    // after that the event is not raised again.
    if (playing && !MireloGlobal::paused() && !hud->freezeControl && !std::exchange(playBegan, true))
        OnPlayBegan.Raise();
}

}  // namespace mirelo
