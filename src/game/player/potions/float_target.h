#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class UsePotion;

/// Where a floating animal is drawn to: round and round above the player, and down to the bottle that lands it.
class FloatTarget : public Component {
public:
    void OnPhysicsStep() override;

    Ref<char_controller> player;
    Ref<UsePotion> potions;

private:
    float orbitDegrees = 0;
};

}  // namespace mirelo
