#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mirelo {

class Canvas;
class CanvasGroup;

/// Owns the world's heads-up display: which device's hints show, and how much of the interface is hidden.
class ControlHUD : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    void GoTouch() { ShowHintsFor(Device::Touch); }
    void GoController() { ShowHintsFor(Device::Pad); }
    void GoKeyboard() { ShowHintsFor(Device::Keyboard); }
    /// Shows the hints of the device last used.
    void DetectController();

    /// Fades the main HUD in or out at once.
    void ToggleVisible(bool tog);
    void StartOpening();
    void EndOpening();
    /// Shows or hides all of the HUD for a screen that wants the room.
    void TempToggleAll(bool tog);
    /// Hides the beginner's hints after `fadeTime`.
    void FadeDefault();

    // Prompts follow the player's control mode by themselves, so these have nothing to do.
    void ModePlayer() {}
    /// The walking hints give way to the cursor's own.
    void ModeFurniture();
    void ModeHold() {}

    void OnCreate() override;
    void OnFirstFrame() override { GoTouch(); }
    void OnFrame() override;

    Objects gameHUD;
    Ref<SceneObject> Keyboard;
    Ref<SceneObject> Controller;
    Ref<SceneObject> Touch;
    float fadeTime = 5;  // seconds
    Ref<Canvas> HUD;
    Ref<CanvasGroup> cgroup;
    Ref<Canvas> bottomHUD;
    Ref<SceneObject> UICam;
    Objects KeyboardEnable;
    Objects ControllerEnable;
    Objects c_Furniture, c_Player, c_Hold, c_Default;
    bool moveMenu = true;
    bool mouseMenu = false;
    /// 0 shows everything, 1 hides the main HUD, 2 hides the whole interface.
    int hideLoop = 0;
    bool keyboard = false;
    Device activeController = Device::Touch;
    /// The opening is running.
    bool freezeControl = false;

private:
    void ShowHintsFor(Device device);
    void HideMore();
    void Restore();
};

}  // namespace mirelo
