#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Fluid;
class Renderer;

/// Shows the decoration that the player last made, on a dish that only stands on display. Without one the dish keeps
/// its own look.
class LoadFoodTexture : public Component {
public:
    /// Display-only, on the same object.
    Ref<Fluid> fluid;
    /// Shown only once there is a picture.
    Ref<Renderer> surface;

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Load();

    float createdAt = 0;
};

}  // namespace mirelo
