#pragma once

#include "engine/scene/scene.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

/// The world scene while it is being built. Nothing in it is alive yet, so the hub's accessors do not answer: a step
/// finds what earlier steps made through the hub's fields and `scene.Require`, and fills the hub's field for its own.
struct World {
    Scene& scene;
    MireloGlobal& hub;
};

void DefineWorldScene(Scenes& scenes);

}  // namespace mirelo
