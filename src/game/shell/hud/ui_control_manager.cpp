/*
 * Keeps a list of prompts and refreshes them together when the last-used device, the player's
 * control mode or the HUD's mouse-menu flag changes, or when a timer runs out. OnFrame spots the
 * change; UpdateAll stores the new device and mode, so the next frame compares equal again.
 * Pulsing is remembered by action name, which lets AddControl start it on a prompt that joins
 * late.
 */
#include "game/shell/hud/ui_control_manager.h"

#include <algorithm>

#include "game/player/char_controller.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void UIControlManager::AddControl(UIControl& control) {
    if (std::ranges::count(controls, &control, &Ref<UIControl>::Get)) return;
    controls.emplace_back(control);
    if (pulsing && control.actionName == currentPulsing) control.StartPulse();
}

void UIControlManager::RemoveControl(UIControl& control) {
    // Entries whose control is gone are dropped in the same pass.
    std::erase_if(controls, [&control](const UIControl* other) { return !other || other == &control; });
}

ControlMode UIControlManager::PlayerMode() const {
    return player ? player->ModeNow() : ControlMode::Default;
}

void UIControlManager::UpdateAll() {
    activeController = Use<Input>().LastDevice();
    forceTime = 0;
    controlMode = PlayerMode();
    // Walks a copy, so a Refresh that adds or removes a prompt cannot break the loop.
    for (UIControl* control : std::vector(controls))
        if (control) control->Refresh();
}

void UIControlManager::PulseControl(const std::string& controlName) {
    pulsing = true;
    currentPulsing = controlName;
    for (UIControl* control : controls)
        if (control && control->actionName == controlName) control->StartPulse();
}

void UIControlManager::StopPulse() {
    pulsing = false;
    for (UIControl* control : controls)
        if (control && control->pulsing) control->StopPulse();
}

void UIControlManager::OnFrame() {
    forceTime += Time::Delta();
    const ControlHUD* hud = MireloGlobal::controlHUD();
    const bool menuChanged = hud && std::exchange(lastMouseMenu, hud->mouseMenu) != hud->mouseMenu;
    if (activeController != Use<Input>().LastDevice() || controlMode != PlayerMode() || forceTime > forceInterval ||
        menuChanged)
        UpdateAll();
}

}  // namespace mirelo
