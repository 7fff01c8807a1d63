/*
 * Shows or hides objects by the device in use. Two of the components follow the device event, one
 * decides each time it is enabled, and one forces its button on in every late frame.
 */
#include "game/shell/hud/input_mode_widgets.h"

#include "engine/scene/scene.h"
#include "engine/scene/switches.h"
#include "engine/ui/selectable.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void UIHideWhileMouse::OnEnable() {
    // Switches itself off at once, so that the next enabling runs this method again.
    SetEnabled(false);
    const ControlHUD* hud = MireloGlobal::controlHUD();
    // Searched for only without a HUD, then kept.
    if (!hud && !pauseManager) pauseManager = FindComponent<PauseManager>();
    const bool mouse = hud ? hud->keyboard : pauseManager && pauseManager->mouseMenu;
    ShowAll(gameObjects, !mouse);
}

void UIMouseButton::OnLateFrame() {
    button->Owner().SetActive(true);
}

void ShowOnTouch::OnCreate() {
    Use<Input>().OnDeviceChanged.Listen(*this, &ShowOnTouch::Apply);
    // The event tells only of changes, so the starting state is set here.
    Apply();
}

void ShowOnTouch::Apply() {
    Owner().SetActive((Use<Input>().LastDevice() == Device::Touch) == onTouch);
}

void ShowOnKeyboard::OnCreate() {
    Use<Input>().OnDeviceChanged.Listen(*this, &ShowOnKeyboard::Apply);
    Apply();
}

void ShowOnKeyboard::Apply() {
    Owner().SetActive(Use<Input>().LastDevice() == Device::Keyboard);
}

}  // namespace mirelo
