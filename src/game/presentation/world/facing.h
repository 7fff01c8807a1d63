#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Keeps looking at the main camera.
class BillBoard : public Component {
public:
    Ref<SceneObject> cam;

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Holds an arrow at one rotation in the world, whatever its parent does.
class Compass : public Component {
public:
    Ref<SceneObject> arrow;
    Vec3 worldEuler;

    void OnFrame() override;
};

}  // namespace mirelo
