#pragma once

#include <vector>

#include "game/player/use_object.h"

namespace mirelo {

class ParticleSystem;

/// Where a townsperson sleeps out of sight. It is never in use, so the sleeper stays hidden until it is stopped.
class SleepUseObject : public UseObject {
public:
    void Use(SceneObject& user) override;
    void Stop(SceneObject& user) override { StopImmediate(&user); }
    void StopImmediate(SceneObject* user) override;

private:
    Ref<SceneObject> sleeper;
    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace mirelo
