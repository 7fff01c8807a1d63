/*
 * Switches the parts of the heads-up display on and off. Input device changes choose which hints
 * show, the opening and other screens hide and restore whole groups, and the player steps through
 * stages of hiding with a key. The stages live in hideLoop, which TempToggleAll also respects, so
 * a screen that closes does not undo the player's choice.
 */
#include "game/shell/hud/control_hud.h"

#include "engine/scene/scene.h"
#include "engine/scene/switches.h"
#include "engine/ui/canvas.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

// Inactive objects are included, since hints that start hidden must be found too.
ControlHUD::Objects Tagged(std::string_view tag) {
    const auto found = FindAllWithTag(tag, Inactive::Include);
    return {found.begin(), found.end()};
}

}  // namespace

void ControlHUD::OnCreate() {
    HUD = Owner().Require<Canvas>();
    HUD->SetEnabled(true);
    cgroup = Owner().Get<CanvasGroup>();
    c_Furniture = Tagged("ModeFurniture");
    c_Player = Tagged("ModePlayer");
    c_Hold = Tagged("ModeHold");
    c_Default = Tagged("ModeDefault");
    if (Controller) Controller->SetActive(!Controller->ActiveSelf());
}

void ControlHUD::ShowHintsFor(Device device) {
    keyboard = device == Device::Keyboard;
    Keyboard->SetActive(keyboard);
    Controller->SetActive(device == Device::Pad);
    Touch->SetActive(device == Device::Touch);
    ShowAll(KeyboardEnable, keyboard);
    ShowAll(ControllerEnable, device == Device::Pad);
}

void ControlHUD::DetectController() {
    ShowHintsFor(activeController = Use<Input>().LastDevice());
}

void ControlHUD::ToggleVisible(bool tog) {
    // Only the alpha changes; the canvas stays enabled.
    cgroup->alpha = tog ? 1 : 0;
}

void ControlHUD::StartOpening() {
    freezeControl = true;
    bottomHUD->SetEnabled(false);
    ShowAll(gameHUD, false);
}

void ControlHUD::EndOpening() {
    freezeControl = false;
    bottomHUD->SetEnabled(true);
    ShowAll(gameHUD, true);
}

void ControlHUD::TempToggleAll(bool tog) {
    // The main HUD returns only if the player has not hidden it.
    HUD->SetEnabled(tog && hideLoop == 0);
    bottomHUD->SetEnabled(tog);
    ShowAll(gameHUD, tog);
}

void ControlHUD::ModeFurniture() {
    ShowAll(c_Default, false);
}

void ControlHUD::FadeDefault() {
    After(fadeTime, [this] { ShowAll(c_Default, false); });
}

void ControlHUD::OnFrame() {
    // Both flags are reset even while the opening freezes the rest.
    moveMenu = true;
    mouseMenu = false;
    if (freezeControl) return;
    const Input& input = Use<Input>();
    // H counts only with no text being typed, or the letter would hide the interface.
    if (input.Pressed(InputAction::HideUI) || (input.ControlPressed("key:H") && !input.Typing())) HideMore();
    // The interface camera is off at stage 2, so a change in the speed of time brings everything
    // back.
    if (hideLoop == 2 && Time::Scale() != 1) Restore();
}

// Successive presses go from 0 to 1, which hides the main HUD, to 2, which turns off the interface
// camera, and then back to 0 through Restore.
void ControlHUD::HideMore() {
    if (hideLoop == 2) return Restore();
    if (++hideLoop == 2) return UICam->SetActive(false);
    HUD->SetEnabled(false);
    bottomHUD->SetEnabled(true);
}

void ControlHUD::Restore() {
    // Must come before TempToggleAll, which keeps the main HUD off while hideLoop is not 0.
    hideLoop = 0;
    UICam->SetActive(true);
    TempToggleAll(true);
}

}  // namespace mirelo
