#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace mirelo {

/// A cloud that the clock's weather can make rain.
class RainCloud : public Component {
public:
    Ref<ParticleSystem> rain;

    /// Stops a cloud that is raining already.
    void StartRain() { rain->IsPlaying() ? Stop() : rain->Play(); }
    void Stop() { rain->Stop(); }
};

}  // namespace mirelo
