#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// On the pour prompt, names the vessel that the jar in hand would pour into, so that the player knows which one the
/// stream will fall in before tipping it.
class PourPrompt : public Component {
public:
    void OnLateFrame() override;
};

/// On the put-down prompt, names the station just ahead that the load in her hands would be set on, such as the oven's
/// belt, so that she knows it goes there and not on the floor before it.
class PutDownPrompt : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace mirelo
