#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Sees that the player has every garment whose row says `owned`.
class StarterClothes : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace mirelo
