#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// On the pour prompt, names the vessel that the jar in hand would pour into, so that the player knows which one the
/// stream will fall in before tipping it.
class PourPrompt : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace mirelo
