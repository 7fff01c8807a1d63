#pragma once

#include <string>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class ReactiveAudio;

/// Plays a list of an emitter's bank when its body hits something hard enough.
class ImpactSound : public Component, public PhysicsListener {
public:
    ImpactSound(ReactiveAudio& sound, std::string list);

    void OnCollisionEnter(const Collision& collision) override;

    float leastSpeed = 1.5f;  ///< metres a second, into the surface

private:
    Ref<ReactiveAudio> sound;
    std::string list;
};

}  // namespace mirelo
