#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class UsePotion;

/// On the player's object: found under the land, however she or her mount got there, she is taken to the café's door as
/// the teleport potion takes her, with whatever she rides, rather than left to fall on below the sea's floor.
class BackToLand : public Component {
public:
    void OnLateFrame() override;

    Ref<char_controller> player;
    Ref<UsePotion> potion;
    /// Whether a point lies deeper under the ground than feet may stand in it.
    std::function<bool(Vec3)> underLand;
};

}  // namespace mirelo
