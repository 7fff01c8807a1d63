#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class UsePotion;

/// On the player's object: found on foot under the land, however she got there, she is taken to the café's door as the
/// teleport potion takes her, rather than left to fall on below the sea's floor.
class BackToLand : public Component {
public:
    void OnLateFrame() override;

    Ref<char_controller> player;
    Ref<UsePotion> potion;
    /// Whether a point lies deeper under the ground than feet may stand in it.
    std::function<bool(Vec3)> underLand;
};

}  // namespace mirelo
