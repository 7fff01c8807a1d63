#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mirelo {

class UIControl;

/// Lights the Sprint prompt while sprinting is on: the button only flips it, so only its colour tells.
class SprintLamp : public Component {
public:
    void OnLateFrame() override;

    Ref<UIControl> prompt;
    Color lit;

private:
    std::optional<Color> pillColor, buttonColor;
};

}  // namespace mirelo
