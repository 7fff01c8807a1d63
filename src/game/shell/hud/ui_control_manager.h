#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/player/control_mode.h"

namespace mirelo {

class char_controller;
class UIControl;

/// Keeps the world's prompts in step with the device and the player's control mode.
class UIControlManager : public Component {
public:
    void AddControl(UIControl& control);
    void RemoveControl(UIControl& control);
    void UpdateAll();
    /// Every prompt of that action pulses, those that come later too.
    void PulseControl(const std::string& controlName);
    void StopPulse();

    void OnFrame() override;

    float forceInterval = 3;  // seconds
    Ref<char_controller> player;
    std::vector<Ref<UIControl>> controls;
    ControlMode controlMode = ControlMode::Default;
    std::optional<Device> activeController;
    float forceTime = 0;
    bool pulsing = false;
    std::string currentPulsing;
    bool lastMouseMenu = false;

private:
    ControlMode PlayerMode() const;
};

}  // namespace mirelo
