#pragma once

#include "engine/scene/component.h"
#include "engine/window/screen.h"

namespace mirelo {

/// Asks for sixty pictures a second.
class DisableVsync : public Component {
public:
    void OnFirstFrame() override { Use<Screen>().pictureRateLimit = Time::kFramesPerSecond; }
};

}  // namespace mirelo
